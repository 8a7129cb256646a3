#pragma once

#include "inventory/panel/documentos/DocumentoMercancia.h"

#include <QDialog>

class BtnGeneral;
class FlexGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TextSearch;

// "Remision o Recibo de Insumos y/o Productos": issues a remission of goods to a party, registers by
// hand a receipt from a sender, or confirms a pending receipt addressed to this site. The document is
// DocumentoMercancia's; the dialog shows its rows and forwards the touches. The pickers of the party
// and the patient are reached through EnlacesRemision.
class DialogRemision : public QDialog
{
    Q_OBJECT
public:
    explicit DialogRemision(QWidget* parent = nullptr);

    // Set by a caller before the dialog is shown: a document of the open day to show.
    QString numeroRemision;
    bool esRemision = true;
    QString DocumentoTercero;
    QString fechaRemision;

    // The two grid layouts: the rows typed by the user, and the lines of a pending receipt.
    void CargarTablaCreacion(bool conFilaVacia = true);
    void CargarTablaModificacion();

    const DocumentoMercancia& modelo() const { return m_modelo; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void construir();
    void IniciarPantalla();
    void cargar();
    void elegirOpcion(int indice);
    void BtnCliente_Click();
    void cmdAsignaRecomendador_Click();
    void buscarPendientes();
    void BtnAceptar_Click();
    void TablaRemisiones_Click();
    void insumoElegido(QStringList& valores);
    void cantidadCambiada(const QString& texto);
    void enterCantidad();
    void BtnRegistrar_Click();
    void mostrarTercero();
    void mostrarFilas();
    void escribirFila(int fila);
    void editarCantidad(int fila, int col);
    void editarNombre(int fila);

    DocumentoMercancia m_modelo;
    bool m_cargado = false;

    QLabel* Label2 = nullptr;
    QPushButton* Option1[2] = {nullptr, nullptr};
    QGroupBox* FrameTerceros = nullptr;
    QPushButton* BtnCliente = nullptr;
    QLabel* LabelCliente = nullptr;
    QLabel* LblAgencia = nullptr;
    QLineEdit* TextNRemision = nullptr;
    QGroupBox* FrameEnviaTerceros = nullptr;
    QComboBox* ComboRecibos = nullptr;
    BtnGeneral* BtnAceptar = nullptr;
    QGroupBox* pctDatosRecomendado = nullptr;
    QLabel* lblNombreRecomendador = nullptr;
    QLabel* lblDocumentoRecomendador = nullptr;
    QPushButton* cmdAsignaRecomendador = nullptr;
    FlexGrid* TablaRemisiones = nullptr;
    TextSearch* TextNombre = nullptr;
    QLineEdit* TextCantidad = nullptr;
    BtnGeneral* BtnImprimir = nullptr;
    BtnGeneral* BtnNuevaRemision = nullptr;
    BtnGeneral* BtnRegistrar = nullptr;
    BtnGeneral* ButtonSalir = nullptr;
};
