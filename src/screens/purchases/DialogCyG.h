#pragma once

#include "parties/DatosTercero.h"
#include "purchases/CalculoFacturaCompra.h"
#include "purchases/TablaFacturaModelo.h"

#include <QDialog>

class BtnGeneral;
class FlexGrid;
class QComboBox;
class QFrame;
class QLabel;
class QRadioButton;
class QToolButton;
class TextSearch;
class TextValidador;

// "Registro de Compras y Gastos": one supplier invoice of purchases or expenses, entered or
// corrected. The payment kind, then the supplier (found, turned into a supplier or registered on
// the spot), then the invoice number, which loads a stored invoice for a user who may modify
// purchases; then the lines in the grid, the withholdings, and "Grabar".
class DialogCyG : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCyG(QWidget* parent = nullptr);

    void ReiniciarRegistro();
    void CargarFactura(const QString& numero);
    // True when the screen may close: saved, or no number to save under.
    bool GrabarFactura();

    // Escape, the window's ✕ and "Salir": a purchase with lines not saved asks first.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void construir();
    void construirRegistro();
    void elegirEspecie(int indice);
    void proveedorElegido(const QStringList& valores);
    void proveedorEnter(int& tecla);
    void documentoEnter(int& tecla);
    void mostrarProveedor(const QString& nombre, const QString& documento);
    void ajustarMarcoProveedor();
    void facturaEnter(int& tecla);
    void mostrarTabla();
    void CalcularTotales();
    void imprimirRecibo();
    void nuevoInsumo();

    // Payment kind and supplier.
    QFrame* FrameEspeciePago;
    QRadioButton* OptionEspecie[3];
    QFrame* FrameProveedor;
    TextSearch* txtProveedor;
    TextValidador* TxtDocumento;
    QLabel* LabelAviso;
    QLabel* LblTercero;
    QFrame* FrameNumeroFactura;
    TextValidador* TextIdFactura;
    // The lines.
    QFrame* FrameRegistro;
    FlexGrid* TablaFactura;
    TextValidador* TextPivote;
    QComboBox* ComboImpuesto;
    TextSearch* txtInsumo;
    QLabel* LabelMedidaHistorico;
    FlexGrid* TablaImpuestos;
    QLabel* LabelReteFuente;
    QLabel* LabelReteICA;
    TextValidador* txtReteFuente;
    TextValidador* txtReteICA;
    QLabel* LabelTotal;
    QToolButton* cmdCopy;
    QToolButton* ButtonImprimir;
    BtnGeneral* cmdTraslados;
    BtnGeneral* CommandRegistrarInsumo;
    BtnGeneral* CommandGrabarSalir;
    BtnGeneral* cmdSalir;

    QString m_especie;
    DatosTercero m_proveedor;
    TablaFacturaModelo m_lineas;
    int m_recalculos = 0;
    // The withholdings the person gave: the proposal fills a box only until then.
    CalculoFacturaCompra::RetencionesDadas m_retencionesDadas{};
    // Twips the tax column needs for its list to show its longest tax whole.
    int m_anchoImpuesto = 0;
};
