#pragma once

#include "cash/AsistenciaModelo.h"
#include "cash/CuadreCaja.h"
#include "cash/EstadoCaja.h"

#include <QMap>
#include <QWidget>

#include <functional>

class Almanaque;
class FlexGrid;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

// "Informacion Administrativa": the cash desk's view of the open day. Every time it becomes the
// active window it withdraws an attendance confirmation and shows the cash position again; its
// buttons open the day's screens (by name, through the option table), the cash reconciliation of
// the open day or of a closed date, and the attendance panel the final close asks for. The figures
// and rules live in PosicionCaja, CuadreCaja and AsistenciaModelo; this screen only shows them.
class FrmCaja : public QWidget
{
    Q_OBJECT
public:
    explicit FrmCaja(QWidget* parent = nullptr);
    ~FrmCaja() override;

    EstadoCaja& estado() { return m_estado; }
    const AsistenciaModelo& asistencia() const { return m_asistencia; }

    // The close of the day, given by the program's wiring: runs it (`final` false is the partial
    // close), telling its progress from 0 to 100, and answers the error, empty when it succeeded.
    // Without it the close buttons tell the user that the close is not available yet.
    using ProgresoAccion = std::function<void(int porcentaje)>;
    using AccionCierre = std::function<QString(bool final, const ProgresoAccion& progreso)>;
    static void setAccionCierre(AccionCierre accion);
    // How long the farewell stays before the program ends (tests shorten it).
    static void setPausaDespedida(int milisegundos);

    // The refresh of every activation: the confirmation withdrawn, then the cash position.
    void activar();
    void CargarInformacion();
    // Loads the attendance list and shows its panel (the final close asks for it).
    void CargarAsistencia();
    void confirmarAsistencia();
    // The reconciliation frame on the open day, and on the closed date `FechaCuadre`.
    void CuadreHoy();
    void CuadreHistorico();
    // The "Historico"/"Hoy" switch, a date touched in the calendar, a touch on a reconciliation row.
    void Command6_Click();
    void MonthView1_DateClick(const QDate& fecha);
    void FlexCuadre_Click();
    void cerrarCuadre();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QPushButton* boton(const char* nombre, const QString& caption);
    void abrir(const QString& pantalla, const QString& caption);
    void mostrarCuadre(const CuadreCaja::Resultado& r, bool enFrame);
    void pintarFilaAsistencia(int fila);
    void MSFlexGrid1_Click();
    void notasEditadas(const QString& texto);
    void seguirConNotas();
    void perderActivacion();
    void ganarActivacion();
    void cierre(bool final, const QString& caption);
    void mostrarPanel(bool visible);
    void avanzar(int porcentaje);

    EstadoCaja m_estado;
    AsistenciaModelo m_asistencia;
    QList<CuadreCaja::Fila> m_filasCuadre;
    QMap<QString, QPushButton*> m_botones;
    // The buttons and labels the close hid, shown again when it does not go ahead.
    QList<QWidget*> m_ocultos;
    bool m_pendiente = true;
    QMetaObject::Connection m_vigilancia; // the frame's activation, while the screen lives
    int m_refrescos = 0;

    QStackedWidget* m_paginas = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Lblfact = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label13 = nullptr;
    QProgressBar* HScroll1 = nullptr;
    QWidget* m_panelAsistencia = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr;
    QLineEdit* txtNotas = nullptr;
    QPushButton* Command2 = nullptr;
    int m_filaNotas = -1;

    QFrame* FrmCuadre = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command6 = nullptr;
    Almanaque* MonthView1 = nullptr;
    FlexGrid* FlexCuadre = nullptr;
};
