#pragma once

#include "statistics/EstadisticasVentasModelo.h"

#include <QList>
#include <QWidget>

class BotonTactil;
class BtnGeneral;
class FlexGridReport;
class MatrizBotones;
class QButtonGroup;
class QCheckBox;
class QChart;
class QChartView;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class TextValidador;

// The sales statistics screen: one month of the sales history as a crosstab (by day and payment
// medium, or by product or purchased item and day) with a bar chart of one of its columns. What it
// shows comes from EstadisticasVentasModelo; the screen lays it out and forwards the touches.
class FrmEVentas : public QWidget
{
    Q_OBJECT
public:
    explicit FrmEVentas(QWidget* parent = nullptr);

    EstadisticasVentasModelo& modelo() { return m_modelo; }
    const TablaEstadistica& tabla() const { return m_tabla; }
    QChart* grafico() const { return m_grafico; }

    // What an activation of the window does; also run by the first showing.
    void activar();
    // Draws the bars of one column of the grid.
    void GraficarColumna(const QString& columna);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;

private:
    void construir();
    QWidget* construirSeleccionMes();
    QGroupBox* construirComportamiento();
    QFrame* construirFiltro();

    void UbicarControles();
    void MostrarVista();
    void OcultarVista();
    void MostrarEspera();
    void ponerTitulo(const QString& titulo);

    void alElegirMes(int indice);
    void alMediosPago();
    void alVistaProductos(bool compras);
    void alTodos();
    void alVentasHora();
    void alGastos();
    void alOpcionGrafico(int& indice);

    void CargarMediosPago(int mes, int anio);
    void CargarProductosMes(int mes, int anio);
    void CargarGrupos();
    void ActualizarBotonGrupos();
    QStringList gruposMarcados() const;
    bool leerAnio(int* anio);
    void mostrarTabla(const TablaEstadistica& tabla);
    void vaciarGrafico();
    void falloConsulta(const class DatabaseError& e, const QString& procedimiento);

    EstadisticasVentasModelo m_modelo;
    TablaEstadistica m_tabla;
    bool m_activada = false;

    QLabel* lblTituloPrincipal = nullptr;
    QWidget* frmSeleccionMes = nullptr;
    QList<QRadioButton*> OptMes;
    QButtonGroup* m_grupoMeses = nullptr;
    TextValidador* txtYear = nullptr;
    FlexGridReport* FlexDatos = nullptr;
    QLabel* Label1 = nullptr;
    QChartView* Chart = nullptr;
    QChart* m_grafico = nullptr;
    MatrizBotones* MBtnOpcionesGrafica = nullptr;
    QGroupBox* FrameNu = nullptr;
    BtnGeneral* cmdCerrar = nullptr;
    QFrame* FrameFiltro = nullptr;
    QList<QCheckBox*> Filtro;
    BotonTactil* CmdTodos = nullptr;
    QFrame* Frame1 = nullptr;
};
