#pragma once

#include <QImage>
#include <QObject>
#include <functional>

class QPainter;
class QWidget;

// What has been drawn on a widget and must stay there: the drawing comes back on every repaint,
// under the widget's own painting and its children, until it is cleared or drawn over. Callers that
// need the drawn result (to put it on a button or in a grid cell) read it back with imagen().
// One per widget, owned by the widget, created by de() the first time.
class LienzoPersistente : public QObject
{
    Q_OBJECT
public:
    // The widget's kept drawing, created empty when it has none yet; nullptr for no widget.
    static LienzoPersistente* de(QWidget* superficie);
    // The widget's kept drawing when it has one, else nullptr.
    static LienzoPersistente* existente(const QWidget* superficie);

    // Forgets everything drawn: the widget shows its own background again.
    void limpiar();
    // Runs `trazo` on the kept drawing, in the widget's pixel coordinates, and repaints the widget.
    void dibujar(const std::function<void(QPainter&)>& trazo);
    // The drawing, the size of the widget; transparent where nothing was drawn.
    QImage imagen() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    explicit LienzoPersistente(QWidget* superficie);
    // Makes the kept image at least as large as the widget, keeping what is already drawn.
    void cubrirSuperficie();

    QWidget* m_superficie;
    QImage m_imagen;
    bool m_vacio = true;
};
