#pragma once

// The groups of the return that rules name, as absolute paths.

namespace tavo_ustva_2021 {

inline constexpr char kAnmeldungssteuern[] = "/Anmeldungssteuern";
inline constexpr char kDatenLieferant[] = "/Anmeldungssteuern/DatenLieferant";
inline constexpr char kSteuerfall[] = "/Anmeldungssteuern/Steuerfall";
inline constexpr char kBerater[] = "/Anmeldungssteuern/Steuerfall/Berater";
inline constexpr char kMandant[] = "/Anmeldungssteuern/Steuerfall/Mandant";
inline constexpr char kUnternehmer[] = "/Anmeldungssteuern/Steuerfall/Unternehmer";

// The three cases, of which a return carries exactly one.
inline constexpr char kVoranmeldung[] = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung";
inline constexpr char kDauerfrist[] = "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung";
inline constexpr char kSondervorauszahlung[] = "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung";

}  // namespace tavo_ustva_2021
