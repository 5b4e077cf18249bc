// The page written out as a document at its real size: PDF and SVG pages in points through cairo's
// PDF and SVG surfaces, PNG in pixels at a chosen resolution. The kind follows the file's extension.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "refhost/model/Document.h"

namespace refhost::view {

enum class ExportFormat { kPdf, kSvg, kPng };

// By the extension, in any case: ".pdf", ".svg", ".png"; none for any other.
std::optional<ExportFormat> ExportFormatOf(const std::filesystem::path& file);

inline constexpr int kMinExportDpi = 10;
inline constexpr int kMaxExportDpi = 1200;
inline constexpr int kDefaultExportDpi = 150;
// PDF and SVG pages hold the page drawn at this resolution.
inline constexpr int kVectorDotsPerInch = 300;

// Writes the page to `file` (through a temporary file, so a failed export leaves no partial
// file). `dpi` is the resolution of PNG output. False with a reason when it cannot be written.
bool ExportPage(Document& document, const std::filesystem::path& documentFolder,
                const std::filesystem::path& file, int dpi, std::string* error);

}  // namespace refhost::view
