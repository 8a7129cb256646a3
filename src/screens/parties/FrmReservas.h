#pragma once

#include "parties/panel/ReservasModelo.h"

#include <QDialog>
#include <QList>

class Almanaque;
class BtnGeneral;
class ControlPanelXP;
class FlexGridReport;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class TextValidador;

// "Registro de Reservas": registers or changes a reservation and lists today's registrations (first
// tab), finds any day's reservations on a month calendar and takes further deposits (second tab),
// and closes older pending reservations (third tab). Every read and write goes through the
// reservation store; the rules live in ReservasModelo.
class FrmReservas : public QDialog
{
    Q_OBJECT
public:
    explicit FrmReservas(QWidget* parent = nullptr);

    // The handlers of the screen's events, public so that a test can work the screen as a person.
    void nuevo();
    void registrar();
    void modificar();
    void imprimirReserva();
    void cambiarEstado();
    void elegirHoy(int fila);
    void elegirConsulta(int fila);
    // A click on a row of the pending list, in the column with that title.
    void elegirPendiente(int fila, const QString& columna);
    void elegirDia(const QDate& fecha);
    // "Anular" on the consult tab: cancels the reservation in hand.
    void anularConsulta();

    const ReservasModelo& modelo() const { return m_modelo; }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void construir();
    QWidget* construirRegistro();
    QWidget* construirConsulta();
    QWidget* construirPendientes();
    void LimpiarFormulario();
    void MarcarDiasReservados();
    void CargarConsultaDia(const QDate& fecha);
    void CargarReservasHoy();
    void CargarReservasSinCumplir();
    void CargarReservaRegistro(int idReserva);
    void CargarReservaConsulta(int idReserva);
    void MostrarDiaSemana();
    void aplicarRechazo(const ReservasModelo::Rechazo& rechazo, bool consulta);
    void despuesDeGuardar();
    // Asks how a reservation not kept is cancelled (its deposit refunded or kept) and cancels it;
    // true when it was cancelled.
    bool anular(const clsReserva& reserva);
    static void pintarFondo(QWidget* w, const QColor& color);
    static QColor caraBoton();
    ReservasModelo::Cajas cajasRegistro() const;
    ReservasModelo::Cajas cajasConsulta() const;
    void mostrarAbonos(const ReservasModelo::Cajas& cajas, bool consulta);

    ReservasModelo m_modelo;
    QList<clsReserva> m_pendientes; // the pending list as last read, in its rows' order

    QTabWidget* SSTab;
    ControlPanelXP* frmRegistroReserva;
    QFrame* Frame;
    QLineEdit* TextNombreCliente;
    QLineEdit* TextTelefono;
    QDateEdit* dtpFecha;
    QLabel* Label7;
    QTimeEdit* dtpHora;
    QLineEdit* TextPersonas;
    TextValidador* txtAbonoEfectivo;
    TextValidador* txtAbonoTarjeta;
    TextValidador* txtAbonoConsignacion;
    QLineEdit* TextMesa;
    QLineEdit* TextDetalles;
    QPushButton* chkEstado;
    BtnGeneral* cmdNuevo;
    BtnGeneral* cmdImprimir;
    BtnGeneral* BtnRegistrar;
    FlexGridReport* fgrReservasHoy;

    Almanaque* dtpAlmanaque;
    QLabel* LabelFechaConsulta;
    FlexGridReport* fgrConsultaReservas;
    QFrame* frmConsultaReserva;
    QLineEdit* txtClienteConsulta;
    QLineEdit* txtTelefonoConsulta;
    QDateEdit* dtpFechaConsulta;
    QTimeEdit* dtpHoraConsulta;
    QLineEdit* txtPersonasConsulta;
    QLineEdit* txtMesaConsulta;
    QLineEdit* txtDetalleConsulta;
    QLabel* lblAbonoEfectivo;
    QLabel* lblAbonoTarjeta;
    QLabel* lblAbonoConsignacion;
    TextValidador* txtAbonoEfectivoConsulta;
    TextValidador* txtAbonoTarjetaConsulta;
    TextValidador* txtAbonoConsignacionConsulta;
    BtnGeneral* cmdModificar;
    BtnGeneral* cmdImprimirConsulta;
    BtnGeneral* cmdAnular;

    FlexGridReport* fgrListaPendientes;
    BtnGeneral* cmdCerrar;
};
