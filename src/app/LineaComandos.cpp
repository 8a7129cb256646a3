/*
 * Carries out the options that need no window and reports whether one was found. The output of an
 * option goes through a text stream into a line filter, which hides passwords and passes the text
 * to the caller's stream. The filter works on whole lines, so the streams must be emptied into it
 * before its last, perhaps unfinished, line is released.
 */
#include "app/LineaComandos.h"

#include "app/ComandoContabilidad.h"
#include "foundation/base/OcultarClave.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"

#include <QIODevice>

QString LineaComandos::ayuda()
{
    return QStringLiteral(
               "Uso: brivanta [opción]\n"
               "  (sin opciones)          abre el programa sobre la base de datos configurada\n"
               "  --init-db DESTINO       crea o actualiza la base de datos en DESTINO: un archivo\n"
               "                          SQLite o postgresql://usuario@servidor:puerto/base\n") +
           ComandoContabilidad::ayuda() +
           QStringLiteral(
               "  --help                  muestra esta ayuda\n"
               "\n"
               "La base de datos configurada es la que indica la primera línea del archivo acceso,\n"
               "en la carpeta del programa (un archivo SQLite o postgresql://...); su segunda línea\n"
               "lleva 13 caracteres y luego el tipo de estación (MAESTRO, SOPORTE, MESERO o\n"
               "TERMINAL). Sin archivo acceso es Brivanta.db en la carpeta del programa, que se crea\n"
               "al abrir el programa por primera vez.\n");
}

namespace
{

// What a command prints may quote the destination it was given: passed on a line at a time, as
// soon as the line is complete (a long task's notices show as they come), without its password.
class LineasSinClave : public QIODevice
{
public:
    // Opened here because a QTextStream can write only to a device that is already open.
    explicit LineasSinClave(QTextStream& destino) : m_destino(destino) { open(QIODevice::WriteOnly); }
    // The last line, even unfinished.
    void terminar()
    {
        pasar(m_pendiente.size());
        m_destino.flush();
    }

protected:
    // The device is write-only, so a read has nothing to give and answers with an error.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* datos, qint64 n) override
    {
        m_pendiente.append(datos, n);
        // Passes everything up to the last line break and keeps the rest. With "ab\ncd" the break
        // is at 2, so 3 bytes go out and "cd" waits; with no break, -1 + 1 gives 0 and nothing
        // goes out.
        pasar(m_pendiente.lastIndexOf('\n') + 1);
        // All bytes count as written, even those still waiting, so the stream does not take the
        // write for a short one.
        return n;
    }

private:
    void pasar(qsizetype hasta)
    {
        if (hasta <= 0)
            return;
        // Hiding works on complete lines so that a password split between two writes is seen
        // whole. Cutting after a line break also keeps a UTF-8 character from being split before
        // it is decoded.
        m_destino << OcultarClave::enTexto(QString::fromUtf8(m_pendiente.left(hasta)));
        m_destino.flush();
        m_pendiente.remove(0, hasta);
    }

    QTextStream& m_destino;
    QByteArray m_pendiente;
};

bool atenderOpcion(const QStringList& argumentos, QTextStream& salida, QTextStream& errores, int& codigoSalida)
{
    const int iAyuda = static_cast<int>(argumentos.indexOf(QStringLiteral("--help")));
    // Index 0 is the program's own name and -1 means absent, so only a positive index is an
    // option. Help is looked for first and wins over the other options, wherever it stands.
    if (iAyuda > 0) {
        salida << LineaComandos::ayuda();
        codigoSalida = 0;
        return true;
    }
    const int iConta = static_cast<int>(argumentos.indexOf(QStringLiteral("--contabilidad")));
    if (iConta > 0) {
        codigoSalida = ComandoContabilidad::atender(argumentos.mid(iConta + 1), salida, errores);
        // Code 2 means the sub-command was not recognised; its reason is already printed, and the
        // help follows it.
        if (codigoSalida == 2)
            errores << LineaComandos::ayuda();
        return true;
    }
    const int iInit = static_cast<int>(argumentos.indexOf(QStringLiteral("--init-db")));
    // No known option: `codigoSalida` is left untouched and the caller goes on with its normal
    // start.
    if (iInit <= 0)
        return false;
    if (iInit + 1 >= argumentos.size()) {
        errores << "Falta el destino de --init-db\n" << LineaComandos::ayuda();
        codigoSalida = 2;
        return true;
    }
    const QString destino = argumentos[iInit + 1];
    try {
        QStringList informe;
        EsquemaBD::abrir(destino, true, &informe);
        // The notices are printed after the call has returned; if it throws, the list is lost and
        // only the error is shown.
        for (const QString& linea : informe)
            salida << linea << '\n';
        const QString visible = OcultarClave::direccion(destino);
        // The destination is shown in its form without a password, and left out when that form is
        // empty.
        salida << (visible.isEmpty() ? QStringLiteral("Base de datos lista.") : "Base de datos lista: " + visible) << '\n';
        codigoSalida = 0;
    } catch (const DatabaseError& e) {
        errores << "Error: " << e.text() << '\n';
        codigoSalida = 1;
    }
    return true;
}

} // namespace

bool LineaComandos::atender(const QStringList& argumentos, QTextStream& salida, QTextStream& errores,
                            int& codigoSalida)
{
    LineasSinClave s(salida);
    LineasSinClave e(errores);
    bool atendida = false;
    {
        // The inner block matters: a QTextStream holds text back and hands it to its device when
        // destroyed. Both must end before terminar(), or their last text would reach the filters
        // too late.
        QTextStream textoSalida(&s);
        QTextStream textoErrores(&e);
        atendida = atenderOpcion(argumentos, textoSalida, textoErrores, codigoSalida);
    }
    s.terminar();
    e.terminar();
    return atendida;
}
