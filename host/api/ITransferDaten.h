#pragma once

#include <string>

namespace tavo::plugin2::iface {

/// The transfer data of one submission: what the host knows about it from the transfer header and from the
/// caller's request, and the control values that the plug-in passes back. Owned by the request object.
class ITransferDaten {
public:
    virtual ~ITransferDaten() = default;

    /// The data type of the submission, for example "UStVA" or "UStVADueZWP".
    virtual const std::string& getDatenart() const = 0;
    /// The manufacturer id of the producing software.
    virtual const std::string& getHerstellerId() const = 0;

    /// The kind of recipient that the host sends the submission to, for example "L".
    virtual void setEmpfaengerId(const std::string& empfaengerId) = 0;
    /// The recipient that the host sends the submission to.
    virtual void setEmpfaenger(const std::string& empfaenger) = 0;

    /// Whether the result XML shall hold error entries.
    virtual bool isFehlerGewuenscht() const = 0;
    /// Whether the caller asks for a print of the submission.
    virtual bool isDruckGewuenscht() const = 0;
    /// The two flags that ask for the success data (Telenummer, Ordnungsbegriff) in the result XML.
    virtual bool isErfolgsdatenFlagA() const = 0;
    virtual bool isErfolgsdatenFlagB() const = 0;
    /// Whether the result XML shall hold hint entries.
    virtual bool isHinweisGewuenscht() const = 0;
    /// Whether only the fields of a context are to be validated.
    virtual bool isKontextValidierung() const = 0;
    /// The requested PDF file name; with several blocks it may hold "%t" for the block's ticket.
    virtual const std::string& getPdfDateiname() const = 0;
    /// Whether the submission is a test case.
    virtual bool isTestfall() const = 0;

    /// The transfer time stamp in its compact form ("yyyyMMddHHmmss"); empty when unset.
    virtual const std::string& getTransferZeitstempel() const = 0;
    /// The Testmerker of the transfer header, as given.
    virtual const std::string& getTestmerker() const = 0;
    /// The hash code text of the submission; may be empty.
    virtual const std::string& getHashcode() const = 0;
    /// The kind of dispatch of the submission.
    virtual const std::string& getVersandart() const = 0;
    /// Whether the submission counts as signed.
    virtual bool isSigniert() const = 0;
    /// Whether the print is a preview.
    virtual bool isVorschau() const = 0;
    /// Whether the print starts with the first-page print.
    virtual bool isErsteSeiteDruck() const = 0;
    /// The footer text of printed pages; may be empty.
    virtual const std::string& getFusszeile() const = 0;
};

}  // namespace tavo::plugin2::iface
