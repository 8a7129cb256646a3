/*
 * Fills the database with five employees, some shifts and a goal, then opens six screens one after
 * another and saves a picture of each. The order matters: the rows and globals meant for a screen
 * are written before that screen is built. guardar does the saving for each of them, and a picture
 * that cannot be written fails the test.
 */
#include "users/PruebaUsuarios.h"

#include "screens/users/DialogAsistIndividual.h"
#include "screens/users/DialogSeleccionEmpleado.h"
#include "screens/users/FrmAcceso.h"
#include "screens/users/FrmAsigMetas.h"
#include "screens/users/frmAsistencia.h"
#include "screens/users/frmConfigAccesos.h"
#include "settings/VariablesGlobales.h"
#include "users/Dao_Pw.h"

#include <QDir>
#include <QPainter>
#include <QAbstractButton>
#include <QTest>

// Pictures of the user administration, the profile screen and the employee picker for a person to
// look at: written only when BRIVANTA_CAPTURAS names a folder.
namespace
{

using CapturasUsuarios = PruebaUsuarios;

// Draws a simple portrait, an oval head over a rectangle that reaches the bottom edge, so the
// employees' photos differ only in background colour.
QImage cara(const QColor& fondo)
{
    QImage foto(240, 300, QImage::Format_RGB32);
    foto.fill(fondo);
    QPainter p(&foto);
    p.setBrush(QColor(110, 70, 40));
    p.drawEllipse(QPoint(120, 110), 60, 70);
    p.setBrush(QColor(40, 90, 170));
    p.drawRect(40, 200, 160, 100);
    return foto;
}

TEST_P(CapturasUsuarios, Pantallas)
{
    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    if (carpeta.isEmpty() || GetParam() != "sqlite")
        GTEST_SKIP() << "BRIVANTA_CAPTURAS no está definida";
    QDir().mkpath(carpeta);
    auto guardar = [&](QWidget* w, const char* nombre) {
        // Lets pending paint events run before the widget is grabbed.
        QTest::qWait(50);
        EXPECT_TRUE(w->grab().save(QDir(carpeta).filePath(QString::fromLatin1(nombre) + ".png")));
    };
    NombreEstablecimiento = "La Terraza";
    const char* const nombres[] = {"ANA PEREZ", "LUIS DIAZ", "MARTA GIL", "JORGE RIOS", "LUZ DARY ROJAS"};
    const QColor fondos[] = {Qt::yellow, Qt::cyan, Qt::magenta, Qt::lightGray, Qt::green};
    for (int i = 0; i < 5; ++i) {
        RegistroUsuario r;
        r.IdEmpleado = 101 + i;
        r.nombre = nombres[i];
        r.Documento = QString::number(8000 + i);
        r.nick = QString(nombres[i]).left(4);
        // Only index 1, LUIS DIAZ, becomes a cashier, so both roles named in the picker's filter
        // below have someone to show.
        r.acceso = r.labor = i == 1 ? "CAJERO" : "MESERO";
        const QImage foto = cara(fondos[i]);
        Dao_Pw().RegistrarUsuario(r, &foto);
    }
    UsuarioActual = Dao_Pw().getUsuarioClave("0011234");

    FrmAcceso usuarios;
    usuarios.show();
    guardar(&usuarios, "usuarios");

    frmConfigAccesos accesos;
    accesos.show();
    guardar(&accesos, "accesos");

    DialogSeleccionEmpleado empleados;
    empleados.Accesos = "MESERO, CAJERO";
    empleados.show();
    guardar(&empleados, "empleados");

    const QString sql = "INSERT INTO Program (Nombre, Fecha, Funcion, Entrada, Salida, Accesos, Dia) "
                        "VALUES (?, ?, ?, ?, ?, 2, 'Abierto')";
    const QDate hoy = QDate::currentDate();
    // Takes every third day before today: on the 10th this gives 1, 4 and 7, and on the 1st it
    // gives none. The null exit leaves the second shift open.
    for (int d = 1; d < hoy.day(); d += 3) {
        const QString fecha = QDate(hoy.year(), hoy.month(), d).toString("yyyy-MM-dd");
        conn().comando(sql, {"ADMINISTRADOR", fecha, "MAESTRO", "08:05:00", "16:40:12"});
        conn().comando(sql, {"ANA PEREZ", fecha, "MESERO", "10:00:00", QVariant()});
    }
    FechaSistema = hoy.addDays(1).toString("yyyy-MM-dd");
    frmAsistencia lista;
    lista.show();
    // The named widget is a wrapper, so the click goes to the button inside it.
    QTest::mouseClick(lista.findChild<QWidget*>("btnConsultaVentaEmpleados")->findChild<QAbstractButton*>(),
                      Qt::LeftButton);
    guardar(&lista, "asistencia");

    DialogAsistIndividual individual;
    individual.show();
    guardar(&individual, "mi_asistencia");

    FechaSistemaDia = hoy;
    conn().comando("INSERT INTO Program (Nombre, Fecha, Comision) VALUES ('Meta Asignada', ?, 1500000)",
                   {hoy.toString("yyyy-MM-dd")});
    auto* metas = new FrmAsigMetas;
    metas->show();
    guardar(metas, "metas");
    metas->hide();
    // The form has no parent to delete it, so the test does.
    delete metas;
}

INSTANCIAR_POR_MOTOR(CapturasUsuarios);

} // namespace
