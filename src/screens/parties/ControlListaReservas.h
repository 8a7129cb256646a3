#pragma once

#include <QString>
#include <QWidget>

class ControlPanelXP;
class FlexGrid;

// The pending reservations of one day in a grid under a collapsible panel. A click on a row tells
// the host which reservation it is and the deposit it carries (Click, after IdReserva and valor are
// set); it writes nothing.
class ControlListaReservas : public QWidget
{
    Q_OBJECT
public:
    explicit ControlListaReservas(QWidget* parent = nullptr);

    // Loads the day's pending reservations (a date as the store reads it) and names the day in the
    // panel's caption.
    void CargarTabla(const QString& dia);
    // The reservation clicked last and its deposit in whole pesos; 0 before the first click.
    int IdReserva() const { return m_idReserva; }
    int valor() const { return m_valor; }

    ControlPanelXP* panel() const { return m_panel; }
    FlexGrid* tabla() const { return Tabla; }

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void AjustarControles();
    void alPulsar();

    ControlPanelXP* m_panel;
    FlexGrid* Tabla;
    int m_idReserva = 0;
    int m_valor = 0;
};
