#pragma once

#include <cstdint>

// The answers of the stand-in print engine's createPdf besides 0. They lie in a range of their own, so that
// a code in the host log or at the command line says at once that the engine, not the plug-in, failed.

namespace tavo::standin::print {

inline constexpr std::int32_t kPrintOk = 0;
/// The page description is no well-formed XML, has a document type declaration, or breaks the grammar.
inline constexpr std::int32_t kPageDescriptionUnreadable = 620001001;
/// A class name that neither the engine nor the plug-in's object factory knows.
inline constexpr std::int32_t kUnknownClass = 620001002;
/// An output element that the engine does not know or that no registrierklasse enables.
inline constexpr std::int32_t kUnknownElement = 620001003;
/// A condition that is neither the engine's own nor known to the object factory.
inline constexpr std::int32_t kUnknownCondition = 620001004;
/// A class that the object factory makes, but not of the kind its place in the page description needs.
inline constexpr std::int32_t kWrongClassKind = 620001005;
/// The fixation ended the print with a PrintException.
inline constexpr std::int32_t kFixationFailed = 620001006;
/// The PDF could not be written to the print data's file name.
inline constexpr std::int32_t kPdfNotWritten = 620001007;
/// A print class or the layout failed in a way the page description does not explain.
inline constexpr std::int32_t kRenderingFailed = 620001008;

}  // namespace tavo::standin::print
