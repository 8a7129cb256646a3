#pragma once

#include "parties/panel/RegistroCuentaModelo.h"

#include <QDialog>

class BtnGeneral;
class FlexGridReport;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class TextSearch;
class TextValidador;

// "Control de Terceros": one manual movement on the running account of the party chosen in the
// search box, shown beside its statement, its settled payments and its attendance. A save always
// closes the screen once the checks pass.
class FrmRCxP : public QDialog
{
    Q_OBJECT
public:
    explicit FrmRCxP(QWidget* parent = nullptr);

    void LimpiarPantalla();
    void CargarEstadoCuenta();
    void CargarUltimosPagos();
    void CargarAsistencia();
    void CargarConceptosNota();
    void ConceptoFaltanteCaja();
    void GrabarYCerrar() { grabar(true, true); }
    void GrabarYLimpiar() { grabar(true, false); }
    void Reiniciar() { LimpiarPantalla(); }
    void LimpiarYCerrar();

    // Chooses a party as the search box would.
    void elegirTercero(int idTercero, const QString& nombre);
    void elegirSigno(RegistroCuentaModelo::Signo signo);
    void elegirForma(RegistroCuentaModelo::Forma forma);
    void clicConcepto(int fila);
    void Grabar() { grabar(false, true); }

    const RegistroCuentaModelo& modelo() const { return m_modelo; }
    TextSearch* busqueda() const { return txtNombreTercero; }
    TextValidador* valor() const { return TextValor; }
    QLineEdit* concepto() const { return TextConcepto; }
    QGroupBox* marcoSigno() const { return frmSigno; }
    QGroupBox* marcoOpciones() const { return FrameOpcionesCredito; }
    QRadioButton* opcionNota() const { return m_forma[2]; }
    FlexGridReport* listaPagos() const { return msgListaPagos; }
    FlexGridReport* detalleCuenta() const { return msgDetalleCuenta; }
    FlexGridReport* asistencia() const { return fgrAsistencia; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Saves; `desdeValor` skips the first three checks (they read what the further operations
    // already gave), `cerrar` closes after it, otherwise the screen is cleared.
    void grabar(bool desdeValor, bool cerrar);

    RegistroCuentaModelo m_modelo;
    bool m_listaConceptos = false;
    TextSearch* txtNombreTercero;
    QGroupBox* frmSigno;
    QRadioButton* m_signo[2];
    QGroupBox* FrameOpcionesCredito;
    QRadioButton* m_forma[3];
    QGroupBox* frmValores;
    TextValidador* TextValor;
    QLabel* lblConcepto;
    QLineEdit* TextConcepto;
    FlexGridReport* msgListaPagos;
    QTabWidget* SSTab1;
    FlexGridReport* msgDetalleCuenta;
    FlexGridReport* fgrAsistencia;
    BtnGeneral* cmdGrabar;
    BtnGeneral* cmdSalir;
};
