#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

// A window that closes itself on a choice (a percentage, a concept, a category, a row) leaves under
// the finger whatever lay beneath it, and a finger that goes on to where the window's own buttons
// were would touch that instead: a table on the map, a product. For a moment after such a window
// closes, a touch inside the place it took reaches nothing: the touch that starts within
// `kGuardaMs` of the choice's, by the touches' own clock, is dropped whole (press, moves, release).
// A window shown since (the next question, a message) ends the guard: the finger meets it. A window closed by its command buttons ("Aceptar",
// "Cerrar", a message's answer, a keypad's Enter) or by a key leaves nothing guarded: the person
// meant to be done with it. Popups (a list's rows, a calendar) close as Qt has them close.
// The guard works while the object lives, on the running application.
class GuardaTrasEleccion : public QObject
{
    Q_OBJECT
public:
    // A finger lifting from a choice comes down on the window's own button sooner than this.
    static constexpr int kGuardaMs = 800;

    explicit GuardaTrasEleccion(QObject* dueno = nullptr);
    ~GuardaTrasEleccion() override;

    // The program's guard, installed once on the application (later calls do nothing).
    static void instalar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Whether a press at `global`, stamped `momento`, on `blanco` falls in the place just left.
    bool tapado(const QWidget* blanco, QPoint global, quint64 momento) const;

    // The last release of the finger: what it touched, in which window, and when.
    QPointer<QWidget> m_control;
    QPointer<QWidget> m_ventana;
    quint64 m_soltado = 0;

    // The place of the window last closed on a choice, and when the choice was touched.
    QRect m_lugar;
    quint64 m_desde = 0;
    bool m_tragando = false;           // a press was dropped: its moves and release go with it
};
