#pragma once

#include <QImage>
#include <QWidget>

namespace velmora {

// A picture box: holds the picture as loaded, and separately what was drawn on it (the fitted
// copy), so that drawing never changes the held picture. The drawing stays until the next
// picture is set; before any drawing the box shows the held picture at its own size from the
// top left corner, cut to the box.
class Bildfeld : public QWidget {
  public:
    explicit Bildfeld(QWidget* eltern);

    const QImage& bild() const { return bild_; }
    // Sets the held picture and drops the drawing; a null picture empties the box.
    void bild_setzen(const QImage& bild);

    // A box that sizes itself to each picture it is given.
    void selbst_anpassen(bool an) { selbst_anpassen_ = an; }

    // Gives the box the size `größe` and draws `quelle` into it, stretched to that size.
    void gestreckt_zeichnen(const QImage& quelle, QSize größe);
    const QImage& zeichnung() const { return zeichnung_; }

  protected:
    void paintEvent(QPaintEvent* ereignis) override;

  private:
    QImage bild_;
    QImage zeichnung_;
    bool selbst_anpassen_ = false;
};

} // namespace velmora
