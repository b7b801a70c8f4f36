/*
 * Checks typed reading from a model that answers with boost::any. Depending on the name asked for,
 * the stub returns a field pointer, an empty any, a typed null pointer or a value of another type.
 * The helpers turn an empty answer and a null pointer alike into a null pointer, while a wrong
 * type is thrown as bad_any_cast.
 */
#include "vindelrules/model/MetaWert.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

using namespace vindelrules_39_0;

namespace {

class FeldStub : public IMetaFeld {
public:
    MOCK_METHOD(const std::set<std::string>&, getSchluessel, (), (const, override));
    MOCK_METHOD(const std::string&, getName, (), (const, override));
    MOCK_METHOD(const boost::any&, getWert, (const std::string&), (const, override));
    MOCK_METHOD(const std::string&, ermittleSbKzText, (const Indices&, const std::string&), (const, override));
    MOCK_METHOD(boost::any, getWertParams, (const std::string&, const std::vector<boost::any>&), (const, override));
    MOCK_METHOD(const std::string&, ermittleSbKz, (const Indices&, const std::string&), (const, override));
    MOCK_METHOD(std::string, konvertiere,
                (const std::string&, const DarstellungsInformation*, bool, const IDefdatenSteuernummer*),
                (const, override));
};

// A data type that knows the field Kz81 and answers the three kinds of "nothing" a model can give.
class DatenartStub : public IMetaDatenartVZApp {
public:
    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override { return name_; }
    // at throws for a key that is not in the map. The reference returned points into the map, so
    // it must not be used after the stub is gone.
    const boost::any& getWert(const std::string& key) const override { return werte_.at(key); }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& parameter) const override {
        if (key != KEY_MetaFeld || parameter.size() != 1) return {};
        const auto& name = boost::any_cast<const std::string&>(parameter[0]);
        // any_cast needs the exact stored type, so the pointer has to be stored as const
        // IMetaFeld* and not as a pointer to the stub class.
        if (name == "Kz81") return static_cast<const IMetaFeld*>(&kz81);
        if (name == "leer") return {};
        if (name == "falsch") return name;
        return static_cast<const IMetaFeld*>(nullptr);
    }

    FeldStub kz81;
    // KEY_VZ is present with an empty any, which is how an absent value looks: the optional read
    // gives nullopt for it and the strict read throws.
    std::map<std::string, boost::any> werte_{{KEY_MaxZeile, std::int32_t{3}}, {KEY_VZ, boost::any()}};

private:
    std::set<std::string> schluessel_;
    std::string name_ = "Stub";
};

}  // namespace

TEST(MetaWert, LookupGivesTypedPointerOrNull) {
    const DatenartStub meta;
    EXPECT_EQ(metaFeld(meta, "Kz81"), &meta.kz81);
    EXPECT_EQ(metaFeld(meta, "/Anmeldungssteuern/Unbekannt"), nullptr);
    EXPECT_EQ(metaFeld(meta, "leer"), nullptr);
    EXPECT_EQ(metaContainer(meta, "/Anmeldungssteuern"), nullptr);
}

TEST(MetaWert, LookupOfWrongTypeIsAFault) {
    const DatenartStub meta;
    EXPECT_THROW(metaFeld(meta, "falsch"), boost::bad_any_cast);
}

TEST(MetaWert, ValueIsReadOnlyAsItsStoredType) {
    const DatenartStub meta;
    EXPECT_EQ(wertAls<std::int32_t>(meta, KEY_MaxZeile), 3);
    EXPECT_EQ(wertAlsOptional<std::int32_t>(meta, KEY_MaxZeile), 3);
    // No conversion is tried: int32_t is int on the usual platforms, and long is a different type
    // even where it has the same width.
    EXPECT_THROW(wertAls<long>(meta, KEY_MaxZeile), boost::bad_any_cast);
    // Optional covers an absent value only; a present value of the wrong type still throws.
    EXPECT_THROW(wertAlsOptional<long>(meta, KEY_MaxZeile), boost::bad_any_cast);
}

TEST(MetaWert, AbsentValueIsNothingOnlyWhereAsked) {
    const DatenartStub meta;
    EXPECT_EQ(wertAlsOptional<std::string>(meta, KEY_VZ), std::nullopt);
    EXPECT_THROW(wertAls<std::string>(meta, KEY_VZ), boost::bad_any_cast);
}
