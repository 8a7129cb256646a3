/*
 * Checks how a day's attendance is judged, edited and confirmed. The marking rule is tried alone
 * on plain values; the other tests put rows in Program, load them into the model, change notes or
 * marks by row index, confirm, and read the table back with SQL. Confirming needs the load first,
 * and its result is the number of absences left unjustified, or -1 when the write fails. The
 * outcome also lands in the cash state as "Si" or "No".
 */
#include "cash/AsistenciaModelo.h"
#include "PruebaCaja.h"
#include "support/FallaInsercion.h"

namespace
{

TEST(AsistenciaMarca, HoursLoginsAndAStoredConfirmationDecide)
{
    struct Caso {
        const char* entrada;
        const char* salida;
        int accesos;
        const char* confirmacion;
        const char* marca;
    };
    // Only the hour figures are subtracted: 10:05 to 18:00 counts as 8 and passes though 7:55 went
    // by, while 9:00 to 16:59 counts as 7 and fails. Past midnight, 18 to 02 is 2 + 24 - 18 = 8.
    const Caso casos[] = {
        {"10:05:00", "18:00:00", 2, "", "Si"},
        {"18:00:00", "02:30:00", 2, "", "Si"}, // an exit before 05 belongs to the same working day
        {"9:00:00", "16:59:00", 2, "", "No"},  // minutes are not counted
        {"10:05:00", "18:00:00", 1, "", "No"},
        {"10:05", "18:00:00", 2, "", "No"}, // a time that cannot be read gives no hours
        {"ab:00:00", "18:00:00", 2, "", "No"},
        {"10:00:00", "", 2, "", "No"},
        {"10:05:00", "18:00:00", 2, "No", "No"}, // a stored confirmation wins
        {"", "", 0, "Si", "Si"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AsistenciaModelo::marca(c.entrada, c.salida, c.accesos, c.confirmacion), c.marca)
            << c.entrada << " " << c.salida << " " << c.accesos << " " << c.confirmacion;
}

class AsistenciaModeloTest : public PruebaCaja
{
protected:
    // Dia is fixed to 'Abierto', so a 'Cerrado' read later can only come from confirming.
    void program(const QString& fecha, const QString& nombre, const QString& entrada, const QString& salida,
                 int accesos, const QString& lugar = QStringLiteral("Brivanta Demo"),
                 const QString& detalle = QString(), const QString& confirmacion = QString())
    {
        conn().comando(
            QStringLiteral("INSERT INTO Program (Fecha, Nombre, Entrada, Salida, Accesos, lugar, Dia, "
                           "Detalle, Confirmacion) VALUES (?, ?, ?, ?, ?, ?, 'Abierto', ?, ?)"),
            {fecha, nombre, entrada, salida, accesos, lugar, detalle, confirmacion});
    }
    // The column name is pasted into the SQL because a placeholder binds values, not identifiers.
    // The default date has to match dia(), under which the tests insert their rows.
    QString campo(const QString& nombre, const QString& columna,
                  const QString& fecha = QStringLiteral("2024-03-15"))
    {
        return conn()
            .Query(QStringLiteral("SELECT %1 FROM Program WHERE Nombre = ? AND Fecha = ?").arg(columna),
                   {nombre, fecha})
            .texto(columna);
    }
    AsistenciaModelo modelo;
    EstadoCaja estado;
};

TEST_P(AsistenciaModeloTest, LoadingMarksEveryRowOnItsOwn)
{
    program(dia(), "Pedro", "10:00:00", "19:00:00", 2);
    program(dia(), "Luis", "", "19:00:00", 2); // unreadable entry: never the previous row's hours
    program(dia(), "ANA CAJERA", "10:00:00", "19:00:00", 2, "XX"); // a placeholder a login filled
    program(dia(), "Meta Asignada", "", "", 0);
    // A row of another date, which the load must leave out.
    program("2024-03-16", "Otro", "10:00:00", "19:00:00", 2);
    modelo.CargarAsistencia();
    ASSERT_TRUE(modelo.cargada());
    QStringList vistas;
    for (const auto& f : modelo.filas())
        vistas << f.marca + "|" + f.nombre;
    EXPECT_EQ(vistas, QStringList({"Si|Pedro", "No|Luis", "Si|ANA CAJERA", "No|Meta Asignada"}));
}

TEST_P(AsistenciaModeloTest, ConfirmingStoresMarksAndNotesAndOpensTheNextDate)
{
    program(dia(), "Pedro", "10:00:00", "12:00:00", 2);
    program(dia(), "Luis", "10:00:00", "12:00:00", 2, "Brivanta Demo", "xabc");
    program(dia(), "Sofia", "10:00:00", "19:00:00", 2);
    program(dia(), "ANA CAJERA", "10:00:00", "19:00:00", 2, "Brivanta Demo", "xturno de la noche completo");
    program(dia(), "Meta Asignada", "", "", 0, "Brivanta Demo", "meta del dia");
    modelo.CargarAsistencia();
    ASSERT_EQ(modelo.filas().size(), 5);
    EXPECT_EQ(modelo.filas()[1].notas, "abc"); // the stored marker is not part of the note
    modelo.setNotas(0, "enfermo");             // 7 characters justify an absence, 3 do not
    // Two toggles cancel out, so Sofia must still be stored as "Si".
    modelo.alternar(2);
    modelo.alternar(2);

    // Luis alone is counted: his note has 3 characters. Pedro is absent too, but his note
    // justifies it, so he is stored as "No" without being counted.
    EXPECT_EQ(modelo.confirmar(estado), 1);
    EXPECT_EQ(estado.AsistenciaConfirmada, "No");
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(mensajes.mensajes.last().texto, " hay sin confirmar 1");
    EXPECT_EQ(campo("Pedro", "Detalle"), "xenfermo");
    EXPECT_EQ(campo("Pedro", "Confirmacion"), "No");
    EXPECT_EQ(campo("Luis", "Detalle"), "xabc");
    EXPECT_EQ(campo("Sofia", "Confirmacion"), "Si");
    EXPECT_EQ(campo("Sofia", "Dia"), "Cerrado");
    // The 27 characters already stored leave room for just three of the text that confirming
    // appends to this row.
    EXPECT_EQ(campo("ANA CAJERA", "Detalle"), "xturno de la noche completo  C"); // cut to 30
    EXPECT_EQ(campo("Meta Asignada", "Detalle"), "meta del dia"); // goal rows are never written
    EXPECT_EQ(campo("ANA CAJERA", "lugar", "2024-03-16"), "XX");
    EXPECT_EQ(campo("ANA CAJERA", "Dia", "2024-03-16"), "Abierto");

    // Again, after the justification: one marker, one placeholder.
    modelo.CargarAsistencia();
    // Rows closed by the first confirmation load again, so index 1 is still Luis.
    modelo.setNotas(1, "abc cita medica");
    EXPECT_EQ(modelo.confirmar(estado), 0);
    EXPECT_EQ(estado.AsistenciaConfirmada, "Si");
    EXPECT_EQ(campo("Pedro", "Detalle"), "xenfermo");
    EXPECT_EQ(filas("Program", "Fecha = '2024-03-16'"), 1);
}

TEST_P(AsistenciaModeloTest, AnEmptyDateConfirmsAtOnceAndAFilledNextDateGetsNoPlaceholder)
{
    modelo.CargarAsistencia();
    EXPECT_TRUE(modelo.cargada());
    EXPECT_EQ(modelo.confirmar(estado), 0);
    EXPECT_EQ(estado.AsistenciaConfirmada, "Si");
    EXPECT_EQ(filas("Program", "Fecha = '2024-03-16' AND lugar = 'XX'"), 1);

    // The model is not reloaded here: it still holds the empty day, and the check for the next
    // date must look at the table itself.
    conn().comando("DELETE FROM Program");
    program("2024-03-16", "Pedro", "10:00:00", "", 1);
    modelo.confirmar(estado);
    EXPECT_EQ(filas("Program", "Fecha = '2024-03-16'"), 1);
}

TEST_P(AsistenciaModeloTest, AFailedConfirmationWritesNothing)
{
    program(dia(), "Sofia", "10:00:00", "19:00:00", 2);
    modelo.CargarAsistencia();
    // Only the placeholder's insert is made to fail. Sofia's row staying open and unmarked shows
    // that her update is undone with it.
    provocarFallaInsercion(conn(), "Program", "NEW.lugar = 'XX'");
    EXPECT_EQ(modelo.confirmar(estado), -1);
    EXPECT_EQ(estado.AsistenciaConfirmada, "No");
    EXPECT_EQ(campo("Sofia", "Dia"), "Abierto");
    EXPECT_TRUE(campo("Sofia", "Confirmacion").isEmpty());
    EXPECT_EQ(mensajes.mensajes.size(), 1);
}

INSTANCIAR_POR_MOTOR(AsistenciaModeloTest);

} // namespace
