/*
 * Builds the main window around an MDI area and draws its small pictures in code, so they need no
 * image files. A file-wide pointer, set by the constructor and dropped on close or destruction,
 * lets other screens reach the window through principal(), which can therefore answer null.
 */
#include "ui/shell/MDIForm1.h"

#include "foundation/db/clsConnAdmin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QPainter>

namespace {
MDIForm1* g_principal = nullptr;

// The disc sits one pixel inside the square so that its smoothed edge is not cut off. The letter
// takes six tenths of the side: a side of 20 gives 12 pixels.
QPixmap dibujarMarca(int lado, const QColor& color, const QString& letra)
{
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(color);
    pintor.setPen(Qt::NoPen);
    pintor.drawEllipse(QRectF(1, 1, lado - 2, lado - 2));
    pintor.setPen(Qt::white);
    QFont fuente(QStringLiteral("Arial"));
    fuente.setBold(true);
    fuente.setPixelSize(lado * 6 / 10);
    pintor.setFont(fuente);
    pintor.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, letra);
    return p;
}
} // namespace

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIForm1"));
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("areaPantallas"));
    m_area->setBackground(Qt::white);
    setCentralWidget(m_area);
    m_imgEditar = dibujarMarca(20, QColor(0x2e, 0x7d, 0x32), QStringLiteral("E"));
    m_imgEliminar = dibujarMarca(16, QColor(0xc6, 0x28, 0x28), QStringLiteral("X"));
    setWindowIcon(iconoPorDefecto());
    g_principal = this;
}

MDIForm1::~MDIForm1()
{
    // Only the registered window clears the pointer; destroying an earlier one leaves a later one
    // registered.
    if (g_principal == this)
        g_principal = nullptr;
}

QIcon MDIForm1::iconoPorDefecto()
{
    return QIcon(dibujarMarca(64, QColor(0x1f, 0x4e, 0x9c), QStringLiteral("B")));
}

void MDIForm1::cargarIcono(const QString& carpetaPrograma)
{
    const QString ruta = carpetaPrograma + QStringLiteral("/imagenes/icono.ico");
    if (QFileInfo::exists(ruta)) {
        const QIcon icono(ruta);
        // An icon that loads as null falls through to the built-in one, just as a missing file
        // does.
        if (!icono.isNull()) {
            setWindowIcon(icono);
            return;
        }
    }
    setWindowIcon(iconoPorDefecto());
}

MDIForm1* MDIForm1::principal()
{
    return g_principal;
}

void MDIForm1::closeEvent(QCloseEvent* evento)
{
    if (ConexionBD)
        ConexionBD->Cerrar();
    evento->accept();
    // From here principal() answers null, although the window object may still exist.
    g_principal = nullptr;
    QApplication::quit();
}
