#include "platform/ui/accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace velmora {
namespace {

constexpr const char* verborgen_merkmal = "velmora_vor_vorlesern_verborgen";

bool im_verborgenen(const QObject* objekt) {
    for (; objekt; objekt = objekt->parent()) {
        if (objekt->property(verborgen_merkmal).toBool()) {
            return true;
        }
        if (objekt->isWidgetType() && static_cast<const QWidget*>(objekt)->isWindow()) {
            break;
        }
    }
    return false;
}

// A helper the user never sees. Qt reports a hidden list as hidden but its items as shown, at the
// window's corner; this one has no items to report.
class Verborgen : public QAccessibleWidget {
  public:
    explicit Verborgen(QWidget* element) : QAccessibleWidget(element) {}

    QAccessible::State state() const override {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.invisible = true;
        return zustand;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

// A combo box announced by its own name. Qt's interface gives, on Linux, the shown text as the
// name, so that a date list was announced as "Monat" or "7" and a weekday list as the day chosen;
// here the name is the control's (or, without one, its label's) and the shown text its value.
// Children and actions are those of Qt's: the drop-down list, the line edit of an editable box, and
// opening the list.
class BenannteAuswahl : public QAccessibleWidget {
  public:
    explicit BenannteAuswahl(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text art) const override {
        return art == QAccessible::Value ? box()->currentText() : QAccessibleWidget::text(art);
    }

    QAccessible::State state() const override {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.expandable = true;
        zustand.expanded = box()->view()->isVisible();
        zustand.editable = box()->isEditable();
        return zustand;
    }

    int childCount() const override { return box()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        QWidget* kind = index == 0                          ? static_cast<QWidget*>(box()->view())
                        : index == 1 && box()->isEditable() ? box()->lineEdit()
                                                            : nullptr;
        return kind ? QAccessible::queryAccessibleInterface(kind) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (kind && child(i) && kind->object() == child(i)->object()) {
                return i;
            }
        }
        return -1;
    }

    QStringList actionNames() const override {
        QStringList namen{showMenuAction(), pressAction()};
        namen << QAccessibleWidget::actionNames();
        namen.removeDuplicates();
        return namen;
    }
    void doAction(const QString& aktion) override {
        if (aktion != showMenuAction() && aktion != pressAction()) {
            QAccessibleWidget::doAction(aktion);
        } else if (box()->view()->isVisible()) {
            box()->hidePopup();
        } else {
            box()->showPopup();
        }
    }

  private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// Asked before Qt's own interfaces, with the object's most derived class first.
QAccessibleInterface* schnittstelle(const QString& klasse, QObject* objekt) {
    if (!objekt || !objekt->isWidgetType()) {
        return nullptr;
    }
    auto* element = static_cast<QWidget*>(objekt);
    if (im_verborgenen(element)) {
        return new Verborgen(element);
    }
    if (klasse == QLatin1String("QComboBox")) {
        return new BenannteAuswahl(static_cast<QComboBox*>(element));
    }
    return nullptr;
}

// Qt makes a control's interface the first time it reports something about the control, often
// while the window is still being built, and keeps it. One made before ours could be asked for is
// dropped, so that the next question gets ours.
template <class Unsere> void unsere_schnittstelle(QWidget* element) {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(schnittstelle);
        return true;
    }();
    (void)eingerichtet;
    QAccessibleInterface* bisher = QAccessible::queryAccessibleInterface(element);
    if (bisher && !dynamic_cast<Unsere*>(bisher)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(bisher));
    }
}

} // namespace

void vorlesename(QWidget* element, const QString& name) {
    element->setAccessibleName(name);
    if (auto* box = qobject_cast<QComboBox*>(element)) {
        unsere_schnittstelle<BenannteAuswahl>(box);
        if (box->lineEdit()) {
            box->lineEdit()->setAccessibleName(name);
        }
    }
}

void beschriften(QLabel* label, QWidget* feld, const QString& name) {
    label->setBuddy(feld);
    vorlesename(feld, name);
}

void vor_vorlesern_verbergen(QWidget* element) {
    element->setProperty(verborgen_merkmal, true);
    unsere_schnittstelle<Verborgen>(element);
    for (QWidget* kind : element->findChildren<QWidget*>()) {
        unsere_schnittstelle<Verborgen>(kind);
    }
}

void vorlesern_zeigen(QWidget* teil, bool gezeigt) {
    QList<QAbstractItemView*> listen = teil->findChildren<QAbstractItemView*>();
    if (auto* liste = qobject_cast<QAbstractItemView*>(teil)) {
        listen.prepend(liste);
    }
    for (QAbstractItemView* liste : listen) {
        if (!gezeigt) {
            vor_vorlesern_verbergen(liste);
            continue;
        }
        liste->setProperty(verborgen_merkmal, QVariant());
        QList<QWidget*> elemente = liste->findChildren<QWidget*>();
        elemente.prepend(liste);
        for (QWidget* element : elemente) {
            // A helper of its own inside the list stays hidden.
            QAccessibleInterface* bisher = QAccessible::queryAccessibleInterface(element);
            if (bisher && dynamic_cast<Verborgen*>(bisher) && !im_verborgenen(element)) {
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(bisher));
            }
        }
    }
}

void teil_zeigen(QWidget* teil, bool gezeigt) {
    // The screen reader hears of the change from Qt, with the part as it will be.
    if (gezeigt) {
        vorlesern_zeigen(teil, true);
        teil->show();
    } else {
        teil->hide();
        vorlesern_zeigen(teil, false);
    }
}

} // namespace velmora
