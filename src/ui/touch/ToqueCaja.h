#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QEvent;
class QWidget;

// What makes a text box usable without a keyboard: a finger lifted over the box, while it takes
// typing, asks its value in a window made for fingers (the keypad of NumeroTactil, the on-screen
// keyboard of TextoTactil). It lives as a child of the box, one of each name, found again by it.
// The box is a one-line box (QLineEdit) or a box of several lines (QPlainTextEdit).
class ToqueCaja : public QObject
{
public:
    // `etiqueta` is what the window asks over its keys; `alDar`, when given, runs after a value was
    // written into the box.
    ToqueCaja(QWidget* caja, const char* nombre, const QString& etiqueta, std::function<void()> alDar);
    // The binding of that name on the box; nullptr when there is none.
    static ToqueCaja* de(const QWidget* caja, const char* nombre);

    void setEtiqueta(const QString& etiqueta) { m_etiqueta = etiqueta; }

protected:
    virtual void tocada() = 0;
    bool eventFilter(QObject* objeto, QEvent* e) override;
    // What the box holds, and the most it takes (0: no limit).
    QString texto() const;
    int largoMaximo() const;
    // Writes the value given into the box as if typed and lets the host take it.
    void escribir(const QString& texto);
    // The same for a text given on the on-screen keyboard: a one-line box gets it key by key, through
    // whatever the box and its host do with a typed key (a search box writes capitals, a document
    // box refuses letters), so that it stores what typing it would have stored. A box that completes
    // typing (an editable list's line) takes it whole.
    void teclear(const QString& texto);

    QWidget* const m_caja;
    QString m_etiqueta;

private:
    std::function<void()> m_alDar;
    bool m_presionada = false; // a finger went down on the box and has not lifted yet
};
