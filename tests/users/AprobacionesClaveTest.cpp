#include "PruebaInicio.h"

#include "cash_counts/panel/ConteoEfectivo.h"
#include "orders/NavegadorPendientes.h"
#include "users/Dao_Pw.h"
#include "users/InicioSesion.h"

namespace
{

// Keys typed to act in a colleague's name: the approval of a cash handover and the deletion of a
// pending line by its waiter's key, asked at ANA's station (101 / 2580).
class AprobacionesClave : public PruebaInicio
{
protected:
    void lineaPendiente(const QString& mesero)
    {
        conn().comando(
            "INSERT INTO Comandas (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, Concepto, "
            "Mesero, despCoc, desp, Negocio) VALUES ('7', 'SOPA', -1, 12000, ?, '13:00:00', 'Pendiente', "
            "'Ventas', ?, 'N', 'N', 'COCINA')",
            {FechaSistema, mesero});
    }
    // Deletes the pending line of that waiter with the key; what was said goes to `mensajes`.
    bool borrarLineaDe(const QString& mesero, const QString& clave)
    {
        NavegadorPendientes navegador;
        navegador.cargar();
        for (int i = 0; i < navegador.cantidad() && navegador.actual()->mesero != mesero; ++i)
            navegador.siguiente();
        EXPECT_EQ(navegador.actual()->mesero, mesero);
        return navegador.eliminar(clave);
    }
    int pendientesDe(const QString& mesero)
    {
        return filas("SELECT COUNT(*) FROM Comandas WHERE Estado = 'Pendiente' AND Mesero = ?", {mesero});
    }
};

TEST_P(AprobacionesClave, AColleaguesInitialKeyAuthorisesNothingUntilTheyChooseTheirOwn)
{
    // CARLOS, a cashier whose password was just reset, and the administrator of a new database.
    usuario(503, 103, "CARLOS", "7777", "CAJERO", "CAJERO");
    ASSERT_TRUE(Dao_Pw().InicializarClave(503));
    conn().comando("UPDATE PW SET pw = '1234' WHERE IdEmpleado = 1");
    lineaPendiente("CARLOS");
    lineaPendiente("ADMINISTRADOR");

    const struct {
        const char* inicial;
        const char* propia;
        const char* nombre;
    } personas[] = {{"1039397", "4826", "CARLOS"}, {"0011234", "8642", "ADMINISTRADOR"}};
    for (const auto& p : personas) {
        SCOPED_TRACE(p.inicial);
        UsuarioActual = Dao_Pw().getUsuarioClave("1012580");
        const ConteoEfectivo::Aprobacion aprobacion = ConteoEfectivo::aprobador(p.inicial);
        EXPECT_TRUE(aprobacion.nombre.isEmpty());
        EXPECT_EQ(aprobacion.rechazo, InicioSesion::avisoClaveInsegura());
        mensajes.mensajes.clear();
        EXPECT_FALSE(borrarLineaDe(p.nombre, p.inicial));
        EXPECT_EQ(mensajes.textos(), QStringList({InicioSesion::avisoClaveInsegura()}));
        EXPECT_EQ(pendientesDe(p.nombre), 1);
    }
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Correcciones"), 0);

    // Each logs in once, which only opens the password change, and chooses a password there.
    for (const auto& p : personas) {
        const QString propia = clavePropia(p.inicial, p.propia);
        SCOPED_TRACE(propia.toStdString());
        UsuarioActual = Dao_Pw().getUsuarioClave("1012580");
        const ConteoEfectivo::Aprobacion aprobacion = ConteoEfectivo::aprobador(propia);
        EXPECT_EQ(aprobacion.nombre, p.nombre);
        EXPECT_TRUE(aprobacion.rechazo.isEmpty()) << aprobacion.rechazo.toStdString();
        // The old key is nobody's any more.
        EXPECT_EQ(ConteoEfectivo::aprobador(p.inicial).rechazo, "clave de acceso no valida");
        EXPECT_TRUE(borrarLineaDe(p.nombre, propia));
        EXPECT_EQ(pendientesDe(p.nombre), 0);
    }
    EXPECT_EQ(finPrograma, 2);
}

INSTANCIAR_POR_MOTOR(AprobacionesClave);

} // namespace
