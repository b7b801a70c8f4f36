// What the print classes rely on in the host's print interface: counted references, template lists and the
// fixation base's copy of a data field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/BaseIntrusivePtr.h"
#include "host/api/FormatFixationExternalClass.h"
#include "host/api/PrintVariables.h"
#include "tests/comp/support/FakeHost.h"
#include "tests/comp/support/FakePrint.h"

namespace tavo::print2 {
namespace {

class Counted : public BaseObject {
public:
    explicit Counted(bool& deleted) : deleted_(deleted) {}
    ~Counted() override { deleted_ = true; }

private:
    bool& deleted_;
};

TEST(BaseIntrusivePtr, TheLastReferenceDeletesTheObject) {
    bool deleted = false;
    {
        BaseIntrusivePtr<Counted> first = makeIntrusive<Counted>(deleted);
        BaseIntrusivePtr<BaseObject> second = first;
        EXPECT_EQ(first->referenceCount(), 2);
        BaseIntrusivePtr<BaseObject> third = std::move(second);
        EXPECT_EQ(first->referenceCount(), 2);
        first = BaseIntrusivePtr<Counted>();
        EXPECT_FALSE(deleted);
        EXPECT_EQ(third->referenceCount(), 1);
    }
    EXPECT_TRUE(deleted);
}

TEST(PrintUtil_splitStringX, DropsBlanksAndEmptyParts) {
    struct Case {
        const char* text;
        const char* separator;
        std::vector<std::string> parts;
    };
    const Case kCases[] = {
        {"a,b", ",", {"a", "b"}},   {" a, ,b,", ",", {"a", "b"}}, {"", ",", {}},
        {"a::b", "::", {"a", "b"}}, {"a,b", "", {"a,b"}},
    };
    for (const auto& [text, separator, parts] : kCases) {
        std::vector<std::string> split = {"alt"};
        PrintUtil_splitStringX(text, separator, split);
        EXPECT_EQ(split, parts) << text;
    }
}

class Fixation : public FormatFixationExternalClass {
public:
    void run(FormatState&, const std::vector<std::string>&, SimplyTypedMap&, SimplyTypedMap&) override {}
};

TEST(FormatFixationExternalClass, ExportDataFieldCopiesTheValueBehindThePrefix) {
    fakes::FakeHost host;
    fakes::FakeFormatState state;
    state.dataSet.add("/A/Telefon", "0301234");
    Fixation fixation;
    SimplyTypedMap target;
    EXPECT_TRUE(fixation.exportDataField(state, "/A/Telefon", target, "tel", false, "Telefon: "));
    EXPECT_FALSE(fixation.exportDataField(state, "/A/Email", target, "mail", true, ""));
    EXPECT_TRUE(host.logger.lines.empty());
    EXPECT_FALSE(fixation.exportDataField(state, "/A/Fax", target, "fax", false, ""));
    EXPECT_EQ(host.logger.lines.size(), 1u);
    const std::map<std::string, std::string> expected = {{"tel", "Telefon: 0301234"}};
    EXPECT_EQ(target.entries(), expected);

    state.offersDataSet = false;
    EXPECT_FALSE(fixation.exportDataField(state, "/A/Telefon", target, "tel2", true, ""));
}

}  // namespace
}  // namespace tavo::print2
