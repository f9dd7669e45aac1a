#pragma once

#include <QRect>
#include <QWidget>

namespace velmora {

// The inner area of the chart window: draws the axes with their arrowheads and the grid, and
// places every control given in twips. The one place where twips become pixels, at the screen's
// logical resolution (15 twips to the pixel at 96 dpi).
class Zeichenfläche : public QWidget {
  public:
    explicit Zeichenfläche(QWidget* eltern);

    int pixel(int twips) const;
    // Edges are turned into pixels, not sizes, so that boxes that meet in twips meet on screen.
    QRect rechteck(int links, int oben, int breite, int höhe) const;
    void platzieren(QWidget& element, int links, int oben, int breite, int höhe) const;

  protected:
    void paintEvent(QPaintEvent* ereignis) override;

  private:
    int dpi_;
};

} // namespace velmora
