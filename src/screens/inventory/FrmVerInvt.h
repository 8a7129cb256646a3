#pragma once

#include "inventory/panel/SaldosInventario.h"

#include <QWidget>

class BtnGeneral;
class FlexGrid;
class FlexGridReport;
class QComboBox;
class QLabel;
class QProgressBar;

// "Consulta de Inventario": the current stock balance of every ingredient of one inventory list,
// its sold-out list and its market list. The balances come from SaldosInventario; the screen shows
// them and prints them. It writes nothing to the database.
class FrmVerInvt : public QWidget
{
    Q_OBJECT
public:
    explicit FrmVerInvt(QWidget* parent = nullptr);

    // The list number of the combo: the chosen entry's position plus one; 0 with no entry chosen
    // (the placeholder or a typed text), which lists the ingredients of no list.
    int listaElegida() const;
    const QString& modoVista() const { return m_modo; }
    const QList<SaldosInventario::SaldoInsumo>& saldos() const { return m_saldos; }

    // Builds the list shown: a market flag of -1 asks for the market list; otherwise a limit of -1
    // for every ingredient and any other limit for those whose balance does not exceed it.
    void CargarSaldos(int limite, int mercado);
    // The print button of the grid.
    void ImprimirSaldos();

    // Operations no control of the screen starts; kept for the menus and keys that may call them.
    // The ingredients whose balance does not exceed a typed number.
    void ConsultarPorStock();
    // The shortages and surpluses of the business date's month; a double click legalises one.
    void VerFaltantes();
    void ListarFaltantes();
    // "Lista de Saldos" on the roll: each ingredient's name with its balance and unit, in the views
    // that show balances ("saldo", "agotado", "stock"); nothing in the others or without rows.
    void ImprimirListaSaldos();
    // Opens the kardex screen over this one.
    void AbrirKardex();
    // The balances of every list to a workbook the user names.
    void ExportarSaldos();
    // On the title row: sorts by the column under the pointer, ascending, then descending, and back.
    void OrdenarPorColumna();
    // Enter (13): the current row's quantities in a newly typed unit.
    void ConvertirUnidadFila(int tecla);
    // The common look of the program's grids on a plain grid.
    static void FormatoGrilla(FlexGrid& rejilla);

protected:
    // Hands the printable lines to the printer; the default prints a roll document.
    virtual void imprimirLineas(const QList<clsInsumos>& lineas, const QString& titulo);
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;

private:
    void construir();
    void IniciarPantalla();
    void CargarTiposInventario();
    bool placeholderElegido() const;
    void verSaldos();
    void verAgotados();
    void verMercado();
    void ajustarTamano();
    void ubicarControles();
    void legalizarFila();

    QString m_modo;
    SaldosInventario::Vista m_vista = SaldosInventario::Vista::Saldos;
    double m_limite = -1;
    bool m_hayTabla = false;
    int m_orden = 0; // the last sort: 1 ascending, 2 descending
    QList<SaldosInventario::SaldoInsumo> m_saldos;

    QLabel* LabelCTipo = nullptr;
    QComboBox* cboTipo = nullptr;
    BtnGeneral* ButtonFiltro = nullptr;
    BtnGeneral* ButtonAgotados = nullptr;
    BtnGeneral* ButtonMercado = nullptr;
    BtnGeneral* btnCerrar = nullptr;
    FlexGridReport* grid = nullptr;
    QProgressBar* pgrCarga = nullptr;
    FlexGrid* msgListaInusmos = nullptr; // hidden: the export is laid out here
};
