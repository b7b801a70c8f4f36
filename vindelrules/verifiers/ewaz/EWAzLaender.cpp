#include "vindelrules/verifiers/ewaz/EWAzLaender.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "vindelrules/verifiers/common/Digits.h"
#include "vindelrules/verifiers/common/Pruefverfahren.h"

namespace vindelrules_39_0::ewaz {

namespace {

constexpr std::array<Land, 16> kLaender = {{
    {"BW", 28, 18, 2, Verfahren::A2, Anzeige::Lang},
    {"BY", 9, 18, 3, Verfahren::A1, Anzeige::Lang},
    {"BE", 11, 12, 2, Verfahren::Elfer, Anzeige::Kurz},
    {"BB", 30, 18, 3, Verfahren::A1, Anzeige::Lang},
    {"HB", 24, 12, 2, Verfahren::Elfer, Anzeige::Kurz},
    {"HH", 22, 12, 2, Verfahren::Elfer, Anzeige::Kurz},
    {"HE", 26, 18, 2, Verfahren::A2, Anzeige::LangHessen},
    {"MV", 40, 18, 3, Verfahren::A1, Anzeige::Lang},
    {"NI", 23, 18, 2, Verfahren::A3, Anzeige::Lang},
    {"NW", 5, 14, 3, Verfahren::NW, Anzeige::NW},
    {"RP", 27, 18, 3, Verfahren::A1, Anzeige::Lang},
    {"SL", 10, 18, 3, Verfahren::A1, Anzeige::Lang},
    {"SN", 32, 18, 3, Verfahren::A1, Anzeige::Lang},
    {"ST", 31, 18, 3, Verfahren::A1, Anzeige::Lang},
    {"SH", 21, 12, 2, Verfahren::Zweier, Anzeige::Kurz},
    {"TH", 41, 18, 3, Verfahren::A1, Anzeige::Lang},
}};

struct Bereich {
    std::int32_t von;
    std::int32_t bis;
};

/// The office numbers by the first two digits of the file number; ranges are inclusive.
const std::map<std::int32_t, std::vector<Bereich>>& amtsBereiche() {
    // clang-format off
    static const std::map<std::int32_t, std::vector<Bereich>> kBereiche = {
        {10, {{1010, 1010}, {1055, 1055}, {1060, 1060}, {1075, 1075}}},
        {11, {{1100, 1127}, {1129, 1137}, {1139, 1190}, {1192, 1199}}},
        {21, {{2171, 2192}}},
        {22, {{2216, 2216}}},
        {23, {{2311, 2336}, {2338, 2338}, {2340, 2358}, {2360, 2371}}},
        {24, {{2457, 2457}, {2477, 2477}}},
        {26, {{2601, 2647}}},
        {27, {{2701, 2703}, {2706, 2710}, {2713, 2716}, {2718, 2719}, {2721, 2732}, {2735, 2736}, {2738, 2745}}},
        {28, {{2801, 2801}, {2804, 2812}, {2814, 2816}, {2818, 2823}, {2830, 2859}, {2861, 2872}, {2874, 2874},
              {2876, 2891}, {2894, 2894}, {2899, 2899}}},
        {30, {{3046, 3046}, {3048, 3053}, {3056, 3058}, {3061, 3065}}},
        {31, {{3102, 3103}, {3105, 3108}, {3110, 3110}, {3112, 3112}, {3114, 3119}}},
        {32, {{3202, 3202}, {3204, 3204}, {3207, 3210}, {3213, 3214}, {3217, 3218}, {3220, 3220}, {3222, 3224},
              {3227, 3228}, {3232, 3232}, {3236, 3239}}},
        {40, {{4072, 4072}, {4075, 4075}, {4079, 4082}, {4084, 4084}, {4086, 4087}, {4090, 4090}}},
        {41, {{4151, 4151}, {4154, 4157}, {4159, 4159}, {4161, 4162}, {4165, 4166}, {4171, 4171}}},
        {51, {{5101, 5183}}},
        {52, {{5201, 5283}}},
        {53, {{5301, 5384}}},
        {91, {{9102, 9102}, {9104, 9115}, {9117, 9117}, {9119, 9119}, {9121, 9121}, {9123, 9123}, {9125, 9127},
              {9131, 9132}, {9134, 9134}, {9138, 9142}, {9151, 9154}, {9156, 9157}, {9159, 9159}, {9161, 9163},
              {9168, 9171}}},
        {92, {{9201, 9208}, {9211, 9212}, {9216, 9218}, {9220, 9223}, {9227, 9231}, {9235, 9235}, {9244, 9244},
              {9247, 9249}, {9252, 9252}, {9254, 9255}, {9257, 9259}}},
    };
    // clang-format on
    return kBereiche;
}

std::map<std::int32_t, std::set<std::int32_t>> expandiere() {
    std::map<std::int32_t, std::set<std::int32_t>> aemter;
    for (const auto& [schluessel, bereiche] : amtsBereiche()) {
        auto& liste = aemter[schluessel];
        for (const Bereich& b : bereiche) {
            for (std::int32_t nr = b.von; nr <= b.bis; ++nr) liste.insert(nr);
        }
    }
    return aemter;
}

// Pieces of the display patterns. A separator is one of blank, "/", "." and "-", at most one at a time.
constexpr std::string_view kTrenner = "[ \\/\\.-]{0,1}";

/// n office digits with an optional separator, the body, the check digit, "@" and the abbreviation.
std::string rahmen(const std::string& rumpf, std::size_t n) {
    return "(\\d{" + std::to_string(n) + "}" + std::string(kTrenner) + ")" + rumpf + "\\d@[A-Z]{2}";
}

std::string anzeigeMusterText(const Land& land) {
    const std::string t(kTrenner);  // one optional separator
    const std::string r = "(\\d{3}" + t + "\\d{4}" + t + "\\d{3}" + t + "\\d{3}" + t + ")";
    const std::string r9 = "(\\d{3}" + t + "9\\d{2}" + t + "\\d{4}" + t + "\\d{3}" + t + ")";
    const std::string r5 = "(\\d{3}" + t + "\\d" + t + "\\d{5}" + t + "\\d{4}" + t + ")";
    switch (land.anzeige) {
        case Anzeige::Lang:
            return rahmen("(" + r + "|" + r9 + ")", land.amtsziffern);
        case Anzeige::LangHessen:
            return rahmen("(" + r + "|" + r5 + ")", land.amtsziffern);
        case Anzeige::Kurz:
            return rahmen("\\d{3}" + t + "\\d{4}", land.amtsziffern);
        case Anzeige::NW:
            return rahmen("\\d{3}" + t + "\\d" + t + "\\d{5}" + t, land.amtsziffern);
    }
    return {};
}

std::map<std::int32_t, Pattern> kompiliereAnzeigeMuster() {
    std::map<std::int32_t, Pattern> muster;
    for (const Land& land : kLaender) muster.emplace(land.landNummer, Pattern(anzeigeMusterText(land)));
    return muster;
}

/// Weights over the digits before the check digit.
using Gewichte = std::vector<std::int32_t>;

std::int64_t summeDerQuersummen(const DigitList& d, const Gewichte& gewichte) {
    std::int64_t s = 0;
    for (std::size_t i = 0; i < gewichte.size(); ++i)
        s += reduziereAufEineStelle(static_cast<std::int64_t>(gewichte[i]) * d.at(i));
    return s;
}

}  // namespace

const Land* landZuNummer(std::int64_t landNummer) {
    const auto it = std::ranges::find(kLaender, landNummer, &Land::landNummer);
    return it == kLaender.end() ? nullptr : &*it;
}

const Land* landZuKuerzel(std::string_view kuerzel) {
    const auto it = std::ranges::find(kLaender, kuerzel, &Land::kuerzel);
    return it == kLaender.end() ? nullptr : &*it;
}

const std::set<std::int32_t>* finanzaemter(std::int32_t schluessel) {
    static const std::map<std::int32_t, std::set<std::int32_t>> kAemter = expandiere();
    const auto it = kAemter.find(schluessel);
    return it == kAemter.end() ? nullptr : &it->second;
}

const Pattern& anzeigeMuster(const Land& land) {
    static const std::map<std::int32_t, Pattern> kMuster = kompiliereAnzeigeMuster();
    return kMuster.at(land.landNummer);
}

std::int32_t pruefziffer(Verfahren verfahren, std::string_view ziffern) {
    const DigitList d = digitsOf(ziffern);
    switch (verfahren) {
        case Verfahren::Elfer:
            return elferPruefziffer(d, {0, 0, 4, 3, 2, 7, 6, 5, 4, 3, 2});
        case Verfahren::Zweier:
            return zweierPruefziffer(d, {0, 0, 512, 256, 128, 64, 32, 16, 8, 4, 2}, {0, 0, 9, 8, 7, 6, 5, 4, 3, 2, 1});
        case Verfahren::A1:
            return static_cast<std::int32_t>(weightedSum(d, {0, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2}) % 10);
        case Verfahren::A2:
            return static_cast<std::int32_t>(
                distanceToNextMultiple(summeDerQuersummen(d, {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}), 10));
        case Verfahren::A3:
            return static_cast<std::int32_t>(weightedSum(d, {0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7}) % 10);
        case Verfahren::NW:
            return static_cast<std::int32_t>(weightedSum(d, {0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8}) % 10);
    }
    return -1;
}

}  // namespace vindelrules_39_0::ewaz
