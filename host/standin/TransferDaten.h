#pragma once

#include <string>
#include <string_view>

#include "host/api/ITransferDaten.h"

namespace tavo::standin {

/// What the host reads of a transfer document's header: the values under /Vindel/TransferHeader.
struct TransferHeader {
    std::string datenart;
    std::string herstellerId;
    std::string testmerker;
    /// False when the document could not be read; the values are then empty.
    bool gelesen = false;
};

/// Reads the transfer header of a document. A document that cannot be read gives an unread header, never
/// an exception of the parser: the plug-in reads the document again and gives the code. Xerces must be
/// initialised.
TransferHeader readTransferHeader(std::string_view transferXml);

/// Whether a Testmerker marks a test case: any text but the empty one, "0" and "000000000".
bool isTestmerker(const std::string& testmerker);

/// What the caller asks of a submission besides its document.
struct Auftrag {
    bool fehlerGewuenscht = true;
    bool hinweisGewuenscht = true;
    bool druckGewuenscht = false;
    std::string pdfDateiname;
    /// Whether a print is a preview rather than the live print.
    bool vorschau = false;
    /// Whether the host writes the payload list that the plug-in read to its log before processing.
    bool nutzdatenProtokollieren = false;
};

/// The transfer data of one submission: the header values, the caller's wishes and the control values
/// that the plug-in passes back.
class TransferDaten : public plugin2::iface::ITransferDaten {
public:
    TransferDaten(TransferHeader header, Auftrag auftrag);

    /// The control values the plug-in set; empty until it sets them.
    const std::string& empfaengerId() const { return empfaengerId_; }
    const std::string& empfaenger() const { return empfaenger_; }

    const std::string& getDatenart() const override { return header_.datenart; }
    const std::string& getHerstellerId() const override { return header_.herstellerId; }
    /// Keep the control value and write it to the host log at the detail level, so that a user can see
    /// what the plug-in handed over.
    void setEmpfaengerId(const std::string& empfaengerId) override;
    void setEmpfaenger(const std::string& empfaenger) override;
    bool isFehlerGewuenscht() const override { return auftrag_.fehlerGewuenscht; }
    bool isDruckGewuenscht() const override { return auftrag_.druckGewuenscht; }
    bool isErfolgsdatenFlagA() const override { return false; }
    bool isErfolgsdatenFlagB() const override { return false; }
    bool isHinweisGewuenscht() const override { return auftrag_.hinweisGewuenscht; }
    bool isKontextValidierung() const override { return false; }
    const std::string& getPdfDateiname() const override { return auftrag_.pdfDateiname; }
    bool isTestfall() const override { return isTestmerker(header_.testmerker); }
    const std::string& getTransferZeitstempel() const override { return leer_; }
    const std::string& getTestmerker() const override { return header_.testmerker; }
    const std::string& getHashcode() const override { return leer_; }
    const std::string& getVersandart() const override { return leer_; }
    bool isSigniert() const override { return false; }
    bool isVorschau() const override { return auftrag_.vorschau; }
    bool isErsteSeiteDruck() const override { return false; }
    const std::string& getFusszeile() const override { return leer_; }

private:
    TransferHeader header_;
    Auftrag auftrag_;
    std::string empfaengerId_;
    std::string empfaenger_;
    const std::string leer_;
};

}  // namespace tavo::standin
