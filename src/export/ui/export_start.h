#pragma once

#include "export/diary_export.h"

#include <QString>

#include <optional>
#include <string>

class QWidget;

namespace velmora {

class Sitzung;

// The caption of the boxes of an export.
inline const QString exporttitel = QStringLiteral("Tagebuch exportieren");

// "Tagebuch exportieren…" of the library window: asks for a folder of the machine, exports the
// logged-in user's diary into a new folder there while a progress dialog over `fenster` counts
// the dreams and offers "Abbrechen", and tells the user what came of it.
void export_starten(Sitzung& sitzung, QWidget& fenster);

// The closing message of a complete export into the folder shown as `ordner`.
QString abschlusstext(const Exportbericht& bericht, const QString& ordner);

// The bytes of a picture file, read by their content, as the PNG the export writes; nullopt when
// they are no picture.
std::optional<Pngbild> png_aus(const std::string& bilddaten);

} // namespace velmora
