#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QPainter;

// Gives a button a flat look over its form's background: no face of its own (the form shows through),
// a box in the up border colour and the caption centred in the up font colour. While a mouse button
// is held on it, box and caption take the down colours and the button moves slightly right and down;
// releasing any mouse button gives the up look and the place back. The button keeps its own click.
// Works on any QAbstractButton; one instance per button.
class ClassBotones : public QObject
{
    Q_OBJECT
public:
    // The shift of a pressed button, in pixels.
    static constexpr QPoint kDesplazamiento{2, 1};

    explicit ClassBotones(QObject* parent = nullptr) : QObject(parent) {}
    ~ClassBotones() override;

    // Binds the instance to the button, unless it is bound already (a later call changes nothing),
    // sets the button's font size and paints the up look.
    void Init(QAbstractButton* El_Picturebox, const QString& Caption, const QColor& FontColor, int FontSize,
              const QColor& FontColorDown, const QColor& BorderColorUp, const QColor& BorderColorDown);

    QAbstractButton* boton() const { return m_boton; }
    bool presionado() const { return m_presionado; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void presionar();
    void soltar();
    void pintar(QPainter& p) const;

    QPointer<QAbstractButton> m_boton;
    QString m_caption;
    QColor m_fontColor;
    QColor m_fontColorDown;
    QColor m_borderColorUp;
    QColor m_borderColorDown;
    bool m_presionado = false;
    QPoint m_posicionArriba;
};
