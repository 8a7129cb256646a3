/*
 * Exercises clock-in, worked-time text, monthly attendance and the confirmed-staff list against
 * rows of the Program table. The business date, establishment name and logged-in user are globals
 * that SetUp sets before a test calls DAO_Program, and the clock-in tests also pin the time so the
 * stored hours are exact. Tests plant rows with fila, call the DAO, then check the row through
 * filaDe, the queue through cola and the recorded messages.
 */
#include "PruebaUsuarios.h"

#include "foundation/base/Reloj.h"
#include "foundation/db/DatabaseError.h"
#include "settings/VariablesGlobales.h"
#include "users/DAO_Program.h"
#include "users/Dao_Pw.h"
#include "users/TiempoTrabajado.h"

namespace
{

// The staff schedule on business date 14 March 2026, ANA PEREZ logged in, the clock pinned.
class Programa : public PruebaUsuarios
{
protected:
    void SetUp() override
    {
        // The base must run first: it blanks UsuarioActual, so a login made before it would be
        // lost.
        PruebaUsuarios::SetUp();
        FechaSistemaDia = QDate(2026, 3, 14);
        NombreEstablecimiento = "La Terraza";
        usuario(501, 101, "ANA PEREZ", "4444");
        // The key is the employee code followed by the password: 101 and 4444 give 1014444. The PW
        // row has to exist by now.
        UsuarioActual = Dao_Pw().getUsuarioClave("1014444");
    }
    void TearDown() override
    {
        Reloj::fijar(QDateTime());
        PruebaUsuarios::TearDown();
    }
    // Only the time varies, the date stays 14 March. Text that doesn't match HH:mm:ss gives an
    // invalid QTime, which QDateTime turns into midnight.
    void a_las(const char* hora) { Reloj::fijar(QDateTime(QDate(2026, 3, 14), QTime::fromString(hora, "HH:mm:ss"))); }
    // Inserts straight into the table, so nothing is queued and cola counts only what the DAO
    // adds. Accesos starts at 0, and a null QVariant leaves the time NULL.
    void fila(const QString& nombre, const QString& fecha, const QVariant& entrada, const QVariant& salida,
              const QString& dia = "Abierto", const QString& confirmacion = "No")
    {
        conn().comando("INSERT INTO Program (Nombre, Fecha, lugar, Entrada, Salida, Accesos, Dia, Confirmacion) "
                       "VALUES (?, ?, 'XX', ?, ?, 0, ?, ?)",
                       {nombre, fecha, entrada, salida, dia, confirmacion});
    }
    // An empty list means no row for ANA PEREZ on that date; a row without an exit still gives
    // three texts, the second one empty.
    QStringList filaDe(const QString& fecha)
    {
        Recordset rs = conn().Query("SELECT Entrada, Salida, Accesos FROM Program WHERE Nombre = 'ANA PEREZ' AND "
                                    "Fecha = ?",
                                    {fecha});
        if (rs.Eof())
            return {};
        return {rs.texto("Entrada"), rs.texto("Salida"), rs.texto("Accesos")};
    }
    int cola() { return filas("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 15 AND Funcion = 'A'"); }
};

TEST_P(Programa, ClockInBooksTheServiceDayAndGreetsOnce)
{
    const QString bienvenida = DAO_Program::textoBienvenida("ANA PEREZ");
    // First login, no row at all for the business date: booked on the business date.
    a_las("08:01:02");
    DAO_Program().setIngreso();
    EXPECT_EQ(filaDe("2026-03-14"), QStringList({"08:01:02", "", "1"}));
    EXPECT_EQ(mensajes.textos(), QStringList({bienvenida}));
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Bienvenida!");
    EXPECT_EQ(cola(), 1);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Program WHERE lugar = 'La Terraza' AND Dia = 'Abierto'"), 1);
    // Second login: the exit and the count, no message.
    a_las("13:20:00");
    // The entry time must survive: 08:01:02 stays, 13:20:00 goes to Salida and Accesos rises from
    // 1 to 2.
    DAO_Program().setIngreso();
    EXPECT_EQ(filaDe("2026-03-14"), QStringList({"08:01:02", "13:20:00", "2"}));
    EXPECT_EQ(mensajes.textos().size(), 1);
    EXPECT_EQ(cola(), 2);
}

TEST_P(Programa, ARowMadeInAdvanceOrAClosedDay)
{
    // The confirmation closed the business date and made tomorrow's row without an entry.
    fila("CAJERO UNO", "2026-03-14", "07:00:00", "15:00:00", "Cerrado", "Si");
    fila("ANA PEREZ", "2026-03-15", QVariant(), QVariant());
    a_las("09:00:00");
    DAO_Program().setIngreso();
    // The prepared row is filled in rather than duplicated, its Accesos going from 0 to 1,
    // although the pinned clock still says 14 March.
    EXPECT_EQ(filaDe("2026-03-15"), QStringList({"09:00:00", "", "1"}));
    EXPECT_TRUE(filaDe("2026-03-14").isEmpty());
    EXPECT_EQ(mensajes.textos(), QStringList({DAO_Program::textoBienvenida("ANA PEREZ")}));
    EXPECT_EQ(cola(), 1);

    // A name with a quote clocks in too.
    conn().comando("UPDATE PW SET nombre = 'O''BRIEN' WHERE idTercero = 501");
    UsuarioActual.setNombre("O'BRIEN");
    DAO_Program().setIngreso();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Program WHERE Nombre = 'O''BRIEN' AND Fecha = '2026-03-15'"), 1);
}

TEST_P(Programa, WorkedTime)
{
    const struct {
        // The same span in two formats: pantalla leaves the hour unpadded, lista pads it to two
        // digits. 22:30 to 02:10 crosses midnight and gives 3:40, and a missing exit gives empty
        // text.
        const char *entrada, *salida, *pantalla, *lista;
    } casos[] = {
        {"08:45:00", "17:15:00", "8:30", "08:30"}, {"22:30:00", "02:10:00", "3:40", "03:40"},
        {"05:50:00", "06:10:00", "0:20", "00:20"}, {"09:05:00", "09:07:00", "0:02", "00:02"},
        {"9:05:00", "", "", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TiempoTrabajado::texto(c.entrada, c.salida, false), c.pantalla) << c.entrada;
        fila("P", "2026-03-10", c.entrada, QString(c.salida).isEmpty() ? QVariant() : QVariant(c.salida));
        // Both ends name 10 March, one in ISO form and one as day/month/year, so either form must
        // be accepted.
        Recordset rs = DAO_Program().getAllRs("2026-03-10", "10/03/2026");
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.texto("HORAS TRABAJADAS (HH:mm)"), c.lista) << c.entrada;
        EXPECT_EQ(rs.FieldName(2), "HORA ENTRADA (HH:mm:ss)");
        // Each case expects exactly one record, so its row goes before the next is planted.
        conn().comando("DELETE FROM Program");
    }
    EXPECT_THROW(DAO_Program().getAllRs("ayer", "2026-03-10"), DatabaseError);
}

TEST_P(Programa, MonthOfOneEmployeeAndConfirmedStaff)
{
    fila("ANA PEREZ", "2026-03-02", "08:00:00", "16:00:00", "Cerrado", "Si");
    fila("ANA PEREZ", "2026-03-14", "08:00:00", QVariant(), "Abierto", "Si");
    fila("ANA PEREZ", "2025-03-20", "08:00:00", "16:00:00");
    fila("ANA PEREZ", "2026-04-01", "08:00:00", "16:00:00");
    fila("LUIS", "2026-03-14", "08:00:00", QVariant(), "Abierto", "No");
    const QList<clsAsistencia> mes = DAO_Program().getAsistenciaIndividual(" ANA PEREZ ");
    // Only 2 and 14 March remain: the same month of 2025 and 1 April fall outside, and the spaces
    // around the name are ignored.
    ASSERT_EQ(mes.size(), 2);
    EXPECT_EQ(mes[0].Fecha, QDate(2026, 3, 2));
    EXPECT_EQ(mes[0].Dia, "Lunes");
    EXPECT_EQ(mes[0].Salida, "16:00:00");
    EXPECT_EQ(mes[1].Salida, "");
    EXPECT_EQ(DAO_Program::NombreDiaSemana(QDate(2026, 3, 15)), "Domingo");
    EXPECT_EQ(DAO_Program::NombreDiaSemana(QDate(2026, 3, 14)), "Sabado");
    EXPECT_EQ(DAO_Program::NombreDiaSemana(QDate(2026, 3, 11)), "Miercoles");
    EXPECT_EQ(DAO_Program::NombreDiaSemana(QDate()), "");

    Recordset confirmados = DAO_Program().listaConfirmados();
    // LUIS is unconfirmed and ANA's other confirmed row belongs to 2 March, which leaves one.
    ASSERT_EQ(confirmados.RecordCount(), 1);
    EXPECT_EQ(confirmados.Fields("idTercero").toInt(), 501);
    EXPECT_EQ(confirmados.texto("cargo"), "MESERO");
    // Confirmation doesn't count here, so ANA and LUIS are both listed.
    EXPECT_EQ(DAO_Program().ListaProgramados("14/03/2026").RecordCount(), 2);
    FechaSistema = "2026-03-13";
    FechaSistemaDia = QDate(2026, 3, 13);
    EXPECT_EQ(DAO_Program().listaConfirmados().RecordCount(), 0);
}

INSTANCIAR_POR_MOTOR(Programa);

} // namespace
