#pragma once

#include <QString>
#include <QWidget>

class FlexGridReport;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "INCONSISTENCIAS DE INVENTARIO": the shortages and surpluses the counts found, for a day or a
// month, grouped by classification group; the kardex and recipes of a selected difference; the
// recalculation of recent counts; and the traceability of every ingredient of one category.
class DialogInconsistenciasInventario : public QWidget
{
    Q_OBJECT
public:
    explicit DialogInconsistenciasInventario(QWidget* parent = nullptr);

    void CargarInconsistencias();
    void CargarTrazabilidad();
    void Recalcular();
    void SeleccionarFila(int fila);
    void Imprimir();
    bool recalculando() const { return m_recalculando; }

private:
    void construir();
    void elegirTipo();
    void MostrarReceta(const QString& codigo);
    void MostrarComponenteDe(const QString& codigo);
    void habilitarComandos(bool si);
    QString categoriaElegida() const;

    QString m_codigoElegido;
    QString m_categoria;
    bool m_recalculando = false;
    bool m_enDiferencias = false; // the grid shows the differences view

    QRadioButton* Opt[4];
    QRadioButton* Opt1[2];
    QDateEdit* DTPicker1;
    FlexGridReport* FlexDifer;
    FlexGridReport* FlexInsumos;
    QPushButton* cmdReCalcular;
    QLabel* LblComp;
    QTableWidget* FlexComponenteD;
    QLabel* LblRz;
    QTableWidget* FlexRz;
};
