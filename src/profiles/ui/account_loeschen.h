#pragma once

#include "profiles/ui/profile_dialog.h"

namespace velmora {

// Deletes a profile with everything in it after the user proved name and password.
// No Q_OBJECT: moc cannot read the umlaut in the class name, and the window needs no signals.
class AccountLöschen : public Profilfenster {
  public:
    explicit AccountLöschen(Sitzung& sitzung);

  private:
    void Command1_Click() override;
};

} // namespace velmora
