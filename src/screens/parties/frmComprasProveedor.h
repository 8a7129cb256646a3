#pragma once

#include "parties/panel/ConsultasCuentasModelo.h"

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QTabWidget;
class TextSearch;

// "Compras por proveedor": from the closed days, which suppliers sold an item and at what price
// ("Por insumo"), and what one supplier sold ("Por Proveedor"), each within its own range of days.
class frmComprasProveedor : public QWidget
{
    Q_OBJECT
public:
    explicit frmComprasProveedor(QWidget* parent = nullptr);

    void ConsultarInsumo();
    void ConsultarProveedor();
    // What choosing a result row of each search box does.
    void elegirInsumo(const QStringList& valores);
    void elegirProveedor(const QStringList& valores);
    const ComprasProveedorModelo& modelo() const { return m_modelo; }

private:
    QWidget* pestanaInsumo();
    QWidget* pestanaProveedor();

    QTabWidget* SSTab1;
    TextSearch* txtInsumo;
    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    BtnGeneral* cmdConsultarInsumo;
    FlexGridReport* fgrInsumo;
    TextSearch* txtProvedor;
    QDateEdit* dtpFechaInicialProveedor;
    QDateEdit* dtpFechaFinalProveedor;
    BtnGeneral* cmdConsultarProvedor;
    FlexGridReport* fgrProveedor;
    BtnGeneral* cmdCerrar;

    ComprasProveedorModelo m_modelo;
};
