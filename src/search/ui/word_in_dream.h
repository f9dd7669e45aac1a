#pragma once

class QPlainTextEdit;

namespace velmora {

class Sitzung;

// "Diesen Traum" of the editor: asks for a word and, when the description holds it, gives the
// description the keyboard with the caret in front of the occurrence and the occurrence selected.
void diesen_traum_durchsuchen(Sitzung& sitzung, QPlainTextEdit& beschreibung);

} // namespace velmora
