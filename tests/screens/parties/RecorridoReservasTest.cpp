#include "parties/PruebaRecorrido.h"

#include "screens/parties/FrmReservas.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/Almanaque.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/TextValidador.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimeEdit>

// A new administrator's first reservations, opened from the menu and typed as a person does.
// Pictures are written for a person to look at when BRIVANTA_CAPTURAS names a folder.
namespace
{

using RecorridoReservas = PruebaRecorrido;

TEST_P(RecorridoReservas, AdministratorReservesForFridayAndClosesAnOldOne)
{
    // A reservation taken last week and never closed.
    conn().comando(
        "INSERT INTO RESERVAS (IdCodigo, Fecha, Nombre, Telefono, \"Fecha Reserva\", Hora, Personas, "
        "Mesa, Abono, Detalles, Especie, Estado) VALUES (1, '2026-03-10', 'Pedro Ruiz', '310', "
        "'2026-03-12', '20:00:00', 2, '3', 0, '', 'Ninguno', 'Pendiente')");

    Frmmesero& f = inicio();
    teclear(kAdministrador);
    pulsar("frmBotones", "Caja");
    EXPECT_TRUE(subMenu().contains("Reservas"));
    guardar(&f, "reservas_menu_caja");
    pulsar("frmSubMenu", "Reservas");
    auto* ventana = qobject_cast<FrmReservas*>(f.pantallaAbierta("FrmReservas"));
    ASSERT_NE(ventana, nullptr);
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join('|').toStdString();

    // Friday 20/03/2026 at 20:30 for six, with a cash deposit.
    escribir(*ventana, "TextNombreCliente", "Carmen Diaz");
    escribir(*ventana, "TextTelefono", "3104445566");
    ventana->findChild<QDateEdit*>("dtpFecha")->setDate(QDate(2026, 3, 20));
    ventana->findChild<QTimeEdit*>("dtpHora")->setTime(QTime(20, 30));
    escribir(*ventana, "TextPersonas", "6");
    escribir(*ventana, "txtAbonoEfectivo", "50000");
    escribir(*ventana, "TextMesa", "12");
    escribir(*ventana, "TextDetalles", "Cumpleanos");
    guardar(ventana, "reservas_recorrido_registro");
    mensajes.respuestas = {false};
    pulsarBoton(*ventana, "BtnRegistrar");
    // The touches on the guests and the deposit opened their keypads.
    EXPECT_EQ(mensajes.textos(),
              (QStringList{"Numero de Personas", "Efectivo", "Desea Imprimir el Tiquete de Reserva"}));
    EXPECT_EQ(conn().Query("SELECT Abono FROM RESERVAS WHERE Nombre = 'Carmen Diaz'").Fields(0).toDouble(),
              50000);
    EXPECT_EQ(ventana->findChild<FlexGridReport*>("fgrReservasHoy")->rows(), 2);

    // The calendar marks the day; choosing it lists the reservation.
    ventana->findChild<QTabWidget*>("SSTab")->setCurrentIndex(1);
    auto* almanaque = ventana->findChild<Almanaque*>("dtpAlmanaque");
    almanaque->setValue(QDate(2026, 3, 20));
    ventana->elegirDia(QDate(2026, 3, 20));
    auto* consulta = ventana->findChild<FlexGridReport*>("fgrConsultaReservas");
    ASSERT_EQ(consulta->rows(), 2);
    EXPECT_EQ(consulta->TextMatrix(1, QString("Nombre")), "Carmen Diaz");
    guardar(ventana, "reservas_recorrido_consulta");

    // The old one is closed from the pending list.
    ventana->findChild<QTabWidget*>("SSTab")->setCurrentIndex(2);
    auto* pendientes = ventana->findChild<FlexGridReport*>("fgrListaPendientes");
    ASSERT_EQ(pendientes->rows(), 2);
    guardar(ventana, "reservas_recorrido_pendientes");
    mensajes.mensajes.clear();
    mensajes.respuestas = {true};
    ventana->elegirPendiente(1, "Cerrar");
    EXPECT_EQ(mensajes.textos(), QStringList{"Esta seguro que quiere cerrar esta reserva"});
    EXPECT_EQ(pendientes->rows(), 1);
    EXPECT_EQ(conn().Query("SELECT Estado FROM RESERVAS WHERE IdCodigo = 1").Fields(0).toString(),
              "Cumplida");
}

INSTANCIAR_POR_MOTOR(RecorridoReservas);

} // namespace
