/*
 * Builds a throwaway program folder under the system temp path, anchors the file-system layer to
 * it, and fills it with fixture files, nested folders and user trees given as paths relative to
 * that anchor. The user-tree helper builds everything through the folder and file helpers.
 */
#include "support/temp_program_folder.h"

#include "platform/file_system.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

#include <stdexcept>

namespace velmora::test {

TempProgrammordner::TempProgrammordner()
    : dir_(QDir::tempPath() + QStringLiteral("/VelmoraTest-XXXXXX")) {
    // The trailing XXXXXX is replaced with random characters; isValid is false when creation
    // failed, so construction throws instead of leaving a test without a folder.
    if (!dir_.isValid()) {
        throw std::runtime_error("no temporary folder");
    }
    // The folder stands in for the program folder: it anchors the paths below it.
    pfad_ = dateisystem::anker_setzen(dir_.path().toStdString());
}

void TempProgrammordner::datei(const std::string& relativ, const std::string& inhalt) const {
    if (!dateisystem::datei_schreiben(unter(relativ), inhalt)) {
        throw std::runtime_error("cannot write fixture file " + relativ);
    }
}

void TempProgrammordner::ordner(const std::string& relativ) const {
    std::string rest = relativ;
    std::string bisher = pfad_;
    std::size_t pos = 0;
    // The <= lets the last piece after the final slash still be made: "a/b" creates pfad_/a, then
    // pfad_/a/b, and pos ends at 4, past size 3.
    while (pos <= rest.size()) {
        auto ende = rest.find('/', pos);
        if (ende == std::string::npos) {
            ende = rest.size();
        }
        bisher += "/" + rest.substr(pos, ende - pos);
        if (!dateisystem::ordner_existiert(bisher)) {
            dateisystem::ordner_erstellen(bisher);
        }
        pos = ende + 1;
    }
}

void TempProgrammordner::benutzer(const std::string& name,
                                  std::initializer_list<std::string> traumordner) const {
    const std::string wurzel = "Raderez/" + name;
    for (const char* teil : {"/Traumordner", "/Statistiken", "/Bilder"}) {
        ordner(wurzel + teil);
    }
    datei(wurzel + "/" + name + ".exe", "profil");
    std::string liste;
    for (const std::string& o : traumordner) {
        ordner(wurzel + "/Traumordner/" + o);
        // Names go into Ordner.exe in the given order, each ending in CRLF.
        liste += o + "\r\n";
    }
    datei(wurzel + "/Ordner.exe", liste);
}

std::optional<std::string> dateiinhalt(std::string_view pfad) {
    // Larger than any file of the data tree.
    auto gelesen = dateisystem::datei_lesen(pfad, 512 * 1024 * 1024);
    if (!gelesen) {
        return std::nullopt;
    }
    return std::move(gelesen.inhalt);
}

void aufräumen() {
    // With nullptr, pending deleteLater deletions of every object are delivered without running an
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace velmora::test
