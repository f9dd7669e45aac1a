// Hand-made trees that try to lead the program out of the data root: names holding backslashes or
// "..", and links in every place of a user's tree. Each tree goes through everything the program
// does with it; a watched folder beside the data root must come out byte for byte, name for name
// and permission for permission as it was.

#include "cloaking/ui/tool_frame.h"
#include "editor/dream_save.h"
#include "editor/entry_buffers.h"
#include "library/dream_management.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "profiles/profile_store.h"
#include "repair/ui/rescora_window.h"
#include "store/codecs.h"
#include "store/dream_list.h"
#include "store/folder_list.h"
#include "support/scripted_dialogs.h"
#include "support/temp_program_folder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

using namespace velmora;
namespace fs = std::filesystem;

namespace {

// Everything below a folder as the operating system sees it, links not followed: names, kinds,
// contents, link targets and permissions.
std::map<std::string, std::string> abbild(const fs::path& wurzel) {
    std::map<std::string, std::string> ergebnis;
    for (auto it = fs::recursive_directory_iterator(wurzel);
         it != fs::recursive_directory_iterator(); ++it) {
        const auto status = it->symlink_status();
        std::ostringstream was;
        was << static_cast<int>(status.type()) << ' ' << static_cast<int>(status.permissions())
            << ' ';
        if (fs::is_symlink(status)) {
            was << fs::read_symlink(it->path());
        } else if (fs::is_regular_file(status)) {
            std::ifstream datei(it->path(), std::ios::binary);
            was << datei.rdbuf();
        }
        ergebnis[fs::relative(it->path(), wurzel).native()] = was.str();
    }
    return ergebnis;
}

Traumeintrag eintrag(const char* beschreibung) {
    return {"5.3.2008", "Montag", cp1252("Klartraum"), "7", "Freude", "Fliegen", beschreibung};
}

// Anna's tree, cloaked, with a folder "draussen" beside the data root that nothing may touch.
class Anlage {
  public:
    Anlage() {
        EXPECT_EQ(profil_erstellen(baum, "Anna", "geheim"), Erstellung::angelegt);
        p.datei("Raderez/Anna/Ordner.exe", "Alb\r\n");
        p.ordner("Raderez/Anna/Traumordner/Alb");
        dream_schreiben("Raderez/Anna/Traumordner/Alb/" + verschlüsseln("001_flug.exe").text);
        p.datei("Raderez/Anna/Statistiken/5.3.2008.exe", " 7 \r\n 1 \r\nKlartraum\r\n001_flug\r\n"
                                                         "Montag\r\nFliegen\r\nAlb\r\n");
        p.datei("Raderez/Anna/Bilder/001_flug.exe", "BMbild");

        // The watched folder: names a stray pass, save or deletion would hit.
        p.ordner("draussen/unter");
        p.datei("draussen/001_flug.exe", "fremd 1");
        p.datei("draussen/002_see.exe", "fremd 2");
        p.datei("draussen/" + verschlüsseln("003_berg.exe").text, "fremd 3");
        p.datei("draussen/5.3.2008.exe", "fremd 4");
        p.datei("draussen/unter/004.exe", "fremd 5");
        p.datei("draussen/gesperrt.exe", "fremd 6");
        fs::permissions(nativ("draussen/gesperrt.exe"), fs::perms::owner_read);
    }

    fs::path nativ(const std::string& relativ) const {
        return dateisystem::auflösen(p.pfad()) / zu_dateisystem(relativ);
    }
    void dream_schreiben(const std::string& relativ) {
        Programmzustand zustand;
        EXPECT_FALSE(eintrag_kodieren(eintrag("Ein Traum."), zustand).has_value());
        EXPECT_TRUE(traumdatei_schreiben(p.unter(relativ), zustand));
    }
    // Replaces a folder of the user's tree by a link to `ziel`.
    void als_verknüpfung(const std::string& relativ, const std::string& ziel) {
        fs::remove_all(nativ(relativ));
        fs::create_directory_symlink(nativ(ziel), nativ(relativ));
    }

    // Everything the program does with a user's tree, in the order a user would do it.
    void alles_durchlaufen() {
        Werkzeugrahmen rahmen(nullptr);
        rahmen.pfad_txt->setText(zu_qstring(baum.traumordner("Anna")));
        rahmen.Auflisten_cmd->click(); // login
        rahmen.Entschlüsseln_cmd->click();

        Programmzustand zustand;
        zustand.aktueller_benutzer = "Anna";
        for (const auto& ordner :
             ordnerliste_lesen(baum.ordnerliste("Anna")).value_or(std::vector<std::string>{})) {
            zustand.aktueller_ordner = ordner;
            if (!ist_sicherer_name(ordner)) {
                continue; // the library chooses no such folder
            }
            const std::string ordnerpfad = baum.traumordner_von("Anna", ordner);
            for (const auto& name : traumliste(ordnerpfad)) {
                traumdatei_lesen(datei_im_ordner(ordnerpfad, name)); // "Traum ansehen"
                traum_umbenennen(baum, zustand, name, "umbenannt");
                traum_löschen(baum, zustand, "umbenannt.exe");
                traum_löschen(baum, zustand, name);
            }
            // A name no list shows, handed over as if it had been chosen.
            traum_löschen(baum, zustand, "..\\..\\..\\draussen\\001_flug.exe");
            traum_umbenennen(baum, zustand, "..\\..\\..\\draussen\\002_see.exe", "weg");
            zustand.aktueller_titel = "001_flug";
            traum_ablegen(baum, zustand, eintrag("Neu."), [] { return true; });
        }

        rahmen.Auflisten_cmd->click(); // "Programm beenden"
        rahmen.Verschlüsseln_cmd->click();

        test::ScriptedDialoge dialoge;
        Reparaturfenster rescora(dialoge, p.pfad(), [] {});
        rescora.pfad_txt->setText(zu_qstring(baum.traumordner("Anna")));
        rescora.Command1->click();
    }

    ~Anlage() { fs::permissions(nativ("draussen/gesperrt.exe"), fs::perms::owner_all); }

    test::TempProgrammordner p;
    const Datenbaum baum{p.pfad()};
};

class FeindlicherBaum : public ::testing::Test, public Anlage {};

TEST(FeindlicheBaeume, NothingOutsideTheDataRootIsEverTouched) {
    const std::string zurück = "..\\..\\..\\draussen";
    struct Fall {
        const char* name;
        std::function<void(Anlage&)> anlegen;
    };
    const Fall fälle[] = {
        {"folders and files named with backslashes",
         [&](Anlage& t) {
             t.p.ordner("Raderez/Anna/Traumordner/Alb/x" + zurück);
             t.p.datei("Raderez/Anna/Traumordner/Alb/x" + zurück + "/" +
                           verschlüsseln("005.exe").text,
                       "5");
             t.p.datei("Raderez/Anna/Traumordner/Alb/" + zurück + "\\001_flug.exe", "x");
             t.p.datei("Raderez/Anna/Traumordner/Alb/" + zurück + "\\" +
                           verschlüsseln("003_berg.exe").text,
                       "x");
             t.p.datei("Raderez/Anna/Ordner.exe", "Alb\r\nx" + zurück + "\r\n");
         }},
        {"folder list naming the parent",
         [](Anlage& t) {
             t.p.datei("Raderez/Anna/Ordner.exe", "Alb\r\n..\r\n../../draussen\r\n\r\n");
         }},
        {"Traumordner is a link",
         [](Anlage& t) { t.als_verknüpfung("Raderez/Anna/Traumordner", "draussen"); }},
        {"a dream folder is a link",
         [](Anlage& t) { t.als_verknüpfung("Raderez/Anna/Traumordner/Alb", "draussen"); }},
        {"a sub-folder is a link",
         [](Anlage& t) {
             fs::create_directory_symlink(t.nativ("draussen"),
                                          t.nativ("Raderez/Anna/Traumordner/Alb/Unter"));
         }},
        {"dream files are links to files outside",
         [](Anlage& t) {
             fs::create_symlink(t.nativ("draussen/002_see.exe"),
                                t.nativ("Raderez/Anna/Traumordner/Alb/002_see.exe"));
             fs::create_symlink(
                 t.nativ("draussen/gesperrt.exe"),
                 t.nativ("Raderez/Anna/Traumordner/Alb/" + verschlüsseln("006.exe").text));
         }},
        {"Bilder is a link",
         [](Anlage& t) { t.als_verknüpfung("Raderez/Anna/Bilder", "draussen"); }},
        {"Statistiken is a link",
         [](Anlage& t) { t.als_verknüpfung("Raderez/Anna/Statistiken", "draussen"); }},
        {"the picture and the statistics file are links",
         [](Anlage& t) {
             fs::remove(t.nativ("Raderez/Anna/Bilder/001_flug.exe"));
             fs::create_symlink(t.nativ("draussen/001_flug.exe"),
                                t.nativ("Raderez/Anna/Bilder/001_flug.exe"));
             fs::remove(t.nativ("Raderez/Anna/Statistiken/5.3.2008.exe"));
             fs::create_symlink(t.nativ("draussen/5.3.2008.exe"),
                                t.nativ("Raderez/Anna/Statistiken/5.3.2008.exe"));
         }},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        Anlage anlage;
        fall.anlegen(anlage);
        const auto vorher = abbild(anlage.nativ("draussen"));
        anlage.alles_durchlaufen();
        EXPECT_EQ(abbild(anlage.nativ("draussen")), vorher);
    }
}

// The tree of a linked dream folder is neither listed nor written, and "Ordner löschen" takes
// just the link, as it would an empty folder.
TEST_F(FeindlicherBaum, ALinkedDreamFolderListsNothingTakesNoDreamAndGoesAsALink) {
    als_verknüpfung("Raderez/Anna/Traumordner/Alb", "draussen");
    EXPECT_TRUE(traumliste(baum.traumordner_von("Anna", "Alb")).empty());

    Programmzustand zustand;
    zustand.aktueller_benutzer = "Anna";
    zustand.aktueller_ordner = "Alb";
    zustand.aktueller_titel = "neu";
    const auto bericht = traum_ablegen(baum, zustand, eintrag("x"), [] { return true; });
    EXPECT_FALSE(bericht.geschrieben());
    ASSERT_TRUE(bericht.fehler);
    EXPECT_EQ(bericht.fehler->art, Speicherfehler::Art::ordner_fehlt);

    EXPECT_TRUE(dateisystem::ordner_löschen(baum.traumordner_von("Anna", "Alb"), true));
    EXPECT_FALSE(fs::exists(fs::symlink_status(nativ("Raderez/Anna/Traumordner/Alb"))));
    EXPECT_TRUE(fs::exists(nativ("draussen/001_flug.exe")));
}

// Login and leaving through a Traumordner that is a link rename nothing at all.
TEST_F(FeindlicherBaum, ALinkedTraumordnerIsNoStartFolder) {
    als_verknüpfung("Raderez/Anna/Traumordner", "draussen");
    Werkzeugrahmen rahmen(nullptr);
    rahmen.pfad_txt->setText(zu_qstring(baum.traumordner("Anna")));
    rahmen.Auflisten_cmd->click();
    EXPECT_EQ(rahmen.Liste1->count(), 0);
}

} // namespace
