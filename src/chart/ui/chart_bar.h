#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

namespace velmora {

// One bar of the chart. A button to the keyboard and to a screen reader (Tab reaches it, Enter and
// Space press it, its name tells the day and its description what a press shows), drawn as a
// coloured box with a thin border. Its text is never drawn: it is what a press shows.
class Balken : public QAbstractButton {
  public:
    Balken(int tag, QWidget* eltern);

    void farbe_setzen(const QColor& farbe);
    QColor farbe() const { return farbe_; }

    // Kept apart from the button's own text, where an "&" would make an access key.
    void inhalt_setzen(const QString& text);
    const QString& inhalt() const { return inhalt_; }

  protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

  private:
    QColor farbe_;
    QString inhalt_;
};

} // namespace velmora
