#pragma once

#include "profiles/ui/profile_dialog.h"

namespace velmora {

// Makes a new profile: the user folder with its sub-folders, the empty folder list and the
// profile file.
class AccountErstellen : public Profilfenster {
  public:
    explicit AccountErstellen(Sitzung& sitzung);

    QLabel* Label4;
    QLineEdit* text_passwort_wiederholen;

  private:
    void Command1_Click() override;
    void Command2_Click() override;
};

} // namespace velmora
