#include "foundation/Recordset.h"
#include "ui/TextSearch.h"

#include <QDir>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// Pictures of the search box, the panel, the picture button and the calendar for a person to look
// at: written only when BRIVANTA_CAPTURAS names a folder.
namespace {

QString carpeta()
{
    return qEnvironmentVariable("BRIVANTA_CAPTURAS");
}

void guardar(QWidget* w, const QString& nombre)
{
    w->show();
    QTest::qWait(50);
    EXPECT_TRUE(w->grab().save(QDir(carpeta()).filePath(nombre + QStringLiteral(".png"))));
}

} // namespace

TEST(CapturasBusqueda, CajaDeBusqueda)
{
    if (carpeta().isEmpty())
        GTEST_SKIP() << "BRIVANTA_CAPTURAS no está definida";
    QDir().mkpath(carpeta());

    QWidget ventana;
    ventana.resize(560, 420);
    ventana.setStyleSheet(QStringLiteral("background: #f3f4f6;"));
    auto* etiqueta = new QLabel(QStringLiteral("Proveedor"), &ventana);
    etiqueta->setGeometry(20, 20, 200, 24);
    auto* caja = new TextSearch(&ventana);
    caja->move(20, 48);
    caja->resize(380, 10);
    caja->setCaption(QStringLiteral("Nombre o documento del proveedor"));
    auto* debajo = new QLabel(QStringLiteral("Dirección: Calle 10 # 4-32"), &ventana);
    debajo->setGeometry(20, 100, 300, 24);
    guardar(&ventana, QStringLiteral("busqueda_vacia"));

    Recordset rs;
    rs.abrir({QStringLiteral("IDTERCERO"), QStringLiteral("IDDOCUMENTO"), QStringLiteral("NOMBRE"),
              QStringLiteral("ACCESO")});
    const char* nombres[] = {"Distribuidora La Montaña", "Lácteos El Marqués", "Muñoz Carnes y Embutidos",
                             "María Muñoz (empleada)", "Frutas Doña Inés", "Panadería San Martín"};
    const char* accesos[] = {"PROVEEDOR", "PROVEEDOR", "PROVEEDOR", "EMPLEADO", "PROVEEDOR", "PROVEEDOR"};
    for (int i = 0; i < 6; ++i)
        rs.agregarFila({i + 1, QStringLiteral("9001234%1").arg(i), QString::fromUtf8(nombres[i]),
                        QString::fromLatin1(accesos[i])});
    caja->setColumnaFiltro(1);
    caja->setColumnaFiltro(2);
    caja->setColWidth(0, 0);
    caja->setColWidth(1, 1800);
    caja->setColWidth(2, 4200);
    caja->setColWidth(3, 0);
    caja->setResaltarIgualQue(3, QStringLiteral("EMPLEADO"), 0x008080FF);
    caja->CargarRecordSet(rs);
    caja->setIntervaloFiltro(1);
    caja->setFocus();
    ventana.activateWindow();
    QTest::keyClicks(caja->findChild<QWidget*>(QStringLiteral("TextBuscar")), QStringLiteral("mu"));
    QTest::qWait(30);
    guardar(&ventana, QStringLiteral("busqueda_resultados"));
    QTest::keyClick(caja->findChild<QWidget*>(QStringLiteral("TextBuscar")), Qt::Key_Down);
    QTest::qWait(30);
    guardar(&ventana, QStringLiteral("busqueda_lista_foco"));
}
