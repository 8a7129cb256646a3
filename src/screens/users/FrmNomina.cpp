/*
 * Lists the users from the PW table in a grid and lets figures be typed straight into its cells.
 * Building the window and each activation both go through llenar(), which rebuilds the rows from
 * nombres(). A key press appends a character when aceptaCaracter() agrees, and the key release
 * does the erasing. The figures live only in the grid's cells.
 */
#include "screens/users/FrmNomina.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/db/clsConnAdmin.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

FrmNomina::FrmNomina(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmNomina"));
    setWindowTitle(QStringLiteral("Liquidacion de Nomina"));
    EstiloTactil::iconoPrincipal(this);
    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    auto* cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdCerrar);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(MSFlexGrid1);
    principal->addLayout(botones);
    resize(900, 600);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
    connect(MSFlexGrid1, &FlexGrid::KeyPress, this, &FrmNomina::MSFlexGrid1_KeyPress);
    connect(MSFlexGrid1, &FlexGrid::KeyUp, this, &FrmNomina::MSFlexGrid1_KeyUp);
    // Comes last because it writes into the grid created above.
    llenar();
}

QStringList FrmNomina::nombres()
{
    QStringList lista;
    for (Recordset rs = ConexionBD->Query(QStringLiteral("SELECT nombre FROM PW")); !rs.Eof(); rs.MoveNext())
        lista << rs.texto(QStringLiteral("nombre"));
    // Sorted here without regard to case, so "ana" comes before "Luis"; a plain QString comparison
    // would put capitals first.
    std::sort(lista.begin(), lista.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    return lista;
}

namespace
{

// Pixels around a title: the cell's own inset and a little air.
constexpr int kHolguraTitulo = 12;

} // namespace

bool FrmNomina::aceptaCaracter(const QString& texto, QChar caracter)
{
    // The leading "0" gives an empty cell something to build on: typing 5 there tests "05", and
    // typing 2 after "1" tests "012".
    return NumeroTexto::esNumero(QStringLiteral("0") + texto + caracter);
}

void FrmNomina::llenar()
{
    static const char* const kTitulos[] = {" Nombre", " Dias", " Honorarios", " Propinas",
                                           " Comisiones", " Extras", " Multas", " Seguro"};
    FlexGrid& g = *MSFlexGrid1;
    g.Clear();
    g.setFixedRows(0);
    g.setFixedCols(0);
    // Leaves just row 0 for the titles, so that AddItem puts the first user in row 1.
    g.setRows(1);
    g.setCols(12);
    for (const QString& nombre : nombres())
        g.AddItem(nombre);
    for (int c = 0; c < 8; ++c)
        g.setTextMatrix(0, c, QString::fromLatin1(kTitulos[c]));
    g.setColWidth(0, 2500);
    // A column is never narrower than its title, so that " Honorarios" reads whole.
    const QFontMetrics medida(g.font());
    for (int c = 1; c < 8; ++c) {
        const int pixeles = medida.horizontalAdvance(QString::fromLatin1(kTitulos[c])) + kHolguraTitulo;
        // The font measures in pixels but the grid's widths are in twips, hence the conversion. A
        // title 70 pixels wide asks for 82.
        g.setColWidth(c, std::max(g.ColWidth(c), pixeles * FlexGrid::kTwipsPorPixel));
    }
    g.setRowHeightMin(modTabla::AltoFilaTactil());
}

void FrmNomina::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Losing activation sends the same event, so isActiveWindow() limits the refill to gaining it.
    // Figures typed before are dropped with the old rows.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        llenar();
}

void FrmNomina::MSFlexGrid1_KeyPress(int& KeyAscii)
{
    FlexGrid& g = *MSFlexGrid1;
    const int fila = g.Row();
    const int col = g.Col();
    // Row 0 holds the titles and takes no typing.
    if (fila < 1) {
        KeyAscii = 0;
        return;
    }
    if (KeyAscii == 13) {
        KeyAscii = 0;
        focusNextChild();
        return;
    }
    // Must come before the number test, which would treat the backspace as a character to append.
    if (KeyAscii == 8)
        return; // the key release removes the character
    const QChar caracter(static_cast<char16_t>(KeyAscii));
    const QString texto = g.TextMatrix(fila, col);
    if (!aceptaCaracter(texto, caracter)) {
        QApplication::beep();
        KeyAscii = 0;
        return;
    }
    if (KeyAscii >= 32 && KeyAscii <= 127)
        g.setTextMatrix(fila, col, texto + caracter);
    KeyAscii = 0;
}

void FrmNomina::MSFlexGrid1_KeyUp(int& KeyCode, int)
{
    FlexGrid& g = *MSFlexGrid1;
    const int fila = g.Row();
    const int col = g.Col();
    if (fila < 0 || col < 0)
        return;
    // Code 46 empties the whole cell, while 8 drops one character. The std::min keeps chopped()
    // within its range: an empty cell chops 0.
    if (KeyCode == 46)
        g.setTextMatrix(fila, col, QString());
    else if (KeyCode == 8)
        g.setTextMatrix(fila, col, g.TextMatrix(fila, col).chopped(std::min<qsizetype>(1, g.TextMatrix(fila, col).size())));
}
