#include "screens/ordering/OpcionesAcompanamiento.h"

#include "foundation/base/NumeroTexto.h"
#include "ordering/PedidoModelo.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/TextValidador.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{

// Filters Enter out of the number box: it only hides the box.
class FinCantidad : public QObject
{
public:
    FinCantidad(QWidget* caja) : QObject(caja), m_caja(caja) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(e)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                m_caja->hide();
                return true;
            }
        }
        return false;
    }

private:
    QWidget* m_caja;
};

} // namespace

OpcionesAcompanamiento::OpcionesAcompanamiento(PedidoModelo& modelo, QWidget* padre)
    : QWidget(padre), m_modelo(modelo), m_grid(new FlexGrid(this)), m_cantidad(new TextValidador(this)),
      m_cargar(new BotonTactil(this))
{
    m_grid->setObjectName(QStringLiteral("mfgOpciones"));
    m_cantidad->setObjectName(QStringLiteral("txtCantidadOpciones"));
    m_cargar->setObjectName(QStringLiteral("cmdCargar"));
    m_cantidad->setTipo(TextValidador::Numero);
    m_cantidad->hide();
    m_cargar->setText(QStringLiteral("Cargar"));
    m_cargar->setMinimumHeight(Twips::aPixeles(855));

    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addWidget(m_grid, 1);
    capas->addWidget(m_cargar);

    m_grid->setCols(4);
    m_grid->setFixedRows(0);
    m_grid->setFixedCols(0);
    m_grid->setFontSize(12);
    // The choices scroll up and down only: a bar across would take a finger's row from the totals
    // under the panel, for the last pixels of the names.
    m_grid->setScrollBars(2);
    // On a short screen the choices give up their room first and scroll, keeping room for the bar's
    // two finger-sized arrows and what lies between them.
    m_grid->setMinimumHeight(3 * EstiloTactil::kLadoMinimo);
    m_cantidad->TextPrincipal()->installEventFilter(new FinCantidad(m_cantidad));
    // Without a keyboard the keypad gives the quantity; the number given ends the box as Enter does.
    NumeroTactil::vincular(m_cantidad->TextPrincipal(), QStringLiteral("Cantidad"), [this] { m_cantidad->hide(); });

    connect(m_grid, &FlexGrid::Click, this, [this] { pulsarFila(m_grid->MouseRow()); });
    connect(m_cantidad, &TextValidador::Change, this, [this] {
        if (m_cantidad->isVisible() && m_grid->Row() >= 0 && m_grid->Row() < m_grid->Rows())
            m_grid->setTextMatrix(m_grid->Row(), 0, m_cantidad->Text());
    });
    connect(m_cargar, &QAbstractButton::clicked, this, &OpcionesAcompanamiento::cargar);
    connect(&m_modelo, &PedidoModelo::opcionesCambiadas, this, &OpcionesAcompanamiento::mostrar);
    mostrar();
}

void OpcionesAcompanamiento::mostrar()
{
    const auto& opciones = m_modelo.opciones();
    m_cantidad->hide();
    m_grid->setRows(static_cast<int>(opciones.size()));
    for (int i = 0; i < opciones.size(); ++i) {
        m_grid->setTextMatrix(i, 0, QStringLiteral("0"));
        m_grid->setTextMatrix(i, 1, opciones[i].nombre);
        m_grid->setTextMatrix(i, 2, QString::number(opciones[i].codigo));
        m_grid->setTextMatrix(i, 3, QString::number(opciones[i].codigoProducto));
        m_grid->setRowHeight(i, modTabla::AltoFilaTactil());
    }
    m_grid->setColWidth(0, 1000);
    m_grid->setColWidth(1, 4000);
    m_grid->setColWidth(2, 0);
    m_grid->setColWidth(3, 0);
    setVisible(m_modelo.opcionesAbiertas());
}

void OpcionesAcompanamiento::pulsarFila(int fila)
{
    if (fila < 0 || fila >= m_grid->Rows())
        return;
    m_grid->setRow(fila);
    m_grid->setCol(0);
    const QString texto = m_grid->TextMatrix(fila, 0);
    modTabla::UbicarEnCelda(*m_grid, *m_cantidad, fila, 0, true);
    m_cantidad->setText(texto);
    // The touch on the row asks its quantity on the keypad at once; a keyboard still types in the box.
    NumeroTactil::pedir(m_cantidad->TextPrincipal());
}

void OpcionesAcompanamiento::cargar()
{
    QList<double> cantidades;
    for (int i = 0; i < m_grid->Rows(); ++i) {
        bool ok = false;
        const double n = NumeroTexto::leer(m_grid->TextMatrix(i, 0), &ok);
        cantidades << (ok ? n : 0.0); // empty or not a number: skipped
    }
    m_modelo.CargarAcompanamientos(cantidades);
    emit cerrada();
}
