#include "pictures/ui/common_dialog_form.h"

#include "app/controls.h"
#include "app/session.h"

namespace velmora {

CommonDialogForm::CommonDialogForm(Sitzung& sitzung)
    : Label2(benannt(new QLabel(QStringLiteral("Erlaubte Dateiendungen: jpg,bmp,gif,png"), this),
                     "Label2")),
      Drive1(benannt(new QComboBox(this), "Drive1")), Dir1(benannt(new QTreeView(this), "Dir1")),
      File1(benannt(new QListWidget(this), "File1")), Label1(benannt(new QLabel(this), "Label1")),
      Command1(benannt(new QPushButton(QStringLiteral("LADEN"), this), "Command1")),
      sitzung_(sitzung) {
    setObjectName(QStringLiteral("CommonDialogForm"));
}

} // namespace velmora
