#pragma once

#include <cstdint>
#include <string>

#include "comp/tavoqor2/result/ResultEntry.h"
#include "host/api/ITransferDaten.h"
#include "vindelrules/core/IErgebnis.h"
#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/model/IMetaDatenartVZApp.h"

namespace tavo::qor2 {

class ProcessingResult;
class QORDaten;

/// The result sink of one validation run: turns every error and hint into a result entry of the processing
/// result and counts them. An error with the id "testIDNummer" is dropped in a test case. Errors count by
/// their category (ART_AUSLASSUNGSFEHLER, ART_WERTFEHLER; any other is recorded but not counted), hints all
/// alike. The data, the meta model and the result are borrowed and must outlive the adapter.
class QorErgebnisAdapter : public vindelrules_39_0::IErgebnis {
public:
    /// `daten` is the validated block, or in declaration mode its read-only view (QORErklDatenWrapper).
    QorErgebnisAdapter(const plugin2::iface::ITransferDaten& transferDaten, const QORDaten& daten,
                       const vindelrules_39_0::IMetaDatenartVZApp& meta, ProcessingResult& result);

    int hinweis(const std::string& regelName, const std::string& id, const vindelrules_39_0::IIdentifier* feld,
                const std::string& text, std::int32_t art, const vindelrules_39_0::IdentifierSet& felder1,
                const vindelrules_39_0::IdentifierSet& felder2,
                const vindelrules_39_0::IdentifierSet& felder3) override;
    int fehler(const std::string& regelName, const std::string& id, const vindelrules_39_0::IIdentifier* feld,
               const std::string& text, std::int32_t art, const vindelrules_39_0::IdentifierSet& felder1,
               const vindelrules_39_0::IdentifierSet& felder2, const vindelrules_39_0::IdentifierSet& felder3) override;
    /// The errors counted with that category; 0 for any other.
    int anzahl(std::int32_t art) const override;

    /// As `hinweis` and `fehler`, for a reporter with a single set of further fields (not read).
    virtual int addHinweis(const std::string& regelName, const std::string& id,
                           const vindelrules_39_0::IIdentifier* feld, const vindelrules_39_0::IdentifierSet& felder,
                           const std::string& text, std::int32_t art);
    virtual int addFehler(const std::string& regelName, const std::string& id,
                          const vindelrules_39_0::IIdentifier* feld, const vindelrules_39_0::IdentifierSet& felder,
                          const std::string& text, std::int32_t art);

    std::int32_t getHinweisAnzahl() const { return hinweise_; }

    /// The entry of one report. The field identifier is the last path part when field names are unique,
    /// else the location text without block prefix; the row index is the last index, the form number the
    /// first; a report without identifier leaves all identifier texts empty.
    ResultEntry buildEintrag(const std::string& regelName, const std::string& id,
                             const vindelrules_39_0::IIdentifier* feld, const std::string& text) const;

private:
    bool eindeutigeNamen_;
    bool testfall_;
    const QORDaten& daten_;
    ProcessingResult& result_;
    std::int32_t hinweise_ = 0;
    std::int32_t auslassungsfehler_ = 0;
    std::int32_t wertfehler_ = 0;
};

}  // namespace tavo::qor2
