#include "vindelrules/verifiers/vatid/UstIdNrValidators.h"

#include "vindelrules/verifiers/vatid/CountryValidators.h"

namespace vindelrules_39_0 {

namespace {

template <class... Validators>
UstIdNrValidatorMap erzeuge() {
    UstIdNrValidatorMap map;
    (
        [&map] {
            auto validator = std::make_unique<Validators>();
            std::string code = validator->getLaenderkuerzel();
            map.emplace(std::move(code), std::move(validator));
        }(),
        ...);
    return map;
}

}  // namespace

const UstIdNrValidatorMap& ustIdNrValidators() {
    static const UstIdNrValidatorMap kValidators =
        erzeuge<AustriaValidator, BelgienValidator, BritannienValidator, BulgarienValidator, DaenemarkValidator,
                DeutschlandValidator, EstlandValidator, FinnlandValidator, FrankreichValidator, GriechenlandValidator,
                IrlandValidator, ItalienValidator, KroatienValidator, LettlandValidator, LitauenValidator,
                LuxemburgValidator, MaltaValidator, NiederlandeValidator, PolenValidator, PortugalValidator,
                RumaenienValidator, SchwedenValidator, SlowakeiValidator, SlowenienValidator, SpanienValidator,
                TschechienValidator, UngarnValidator, ZypernValidator>();
    return kValidators;
}

const IUstIdNrValidator* findUstIdNrValidator(std::string_view laenderkuerzel) {
    const auto& validators = ustIdNrValidators();
    const auto it = validators.find(laenderkuerzel);
    return it == validators.end() ? nullptr : it->second.get();
}

}  // namespace vindelrules_39_0
