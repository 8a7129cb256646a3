/*
 * Keeps one print document open across calls from the whole program, opening it when the first
 * item needs it. Device and font are stored as plain settings; lineas() turns them into a started
 * Printer with a LineasImpresion over it, and the item calls go through that. finDocumento or
 * descartar closes the cycle, and the next item starts a new document with the same settings.
 */
#include "printing/ObjetoImpresora.h"

#include "printing/ErrorImpresion.h"
#include "printing/FabricaImpresoras.h"
#include "printing/FabricaImpresorasQt.h"
#include "settings/ListaImpresoras.h"

ObjetoImpresora& ObjetoImpresora::global()
{
    static ObjetoImpresora objeto;
    return objeto;
}

void ObjetoImpresora::seleccionar(int indice)
{
    seleccionarDispositivo(ListaImpresoras::instalada().nombres().value(indice));
}

void ObjetoImpresora::seleccionarDispositivo(const QString& nombre)
{
    // Runs before the new name is stored, so if the send throws, the old device stays selected.
    // Choosing the same name again leaves the document open, and further items join it.
    if (m_documento && m_dispositivoDocumento != nombre)
        finDocumento();
    m_dispositivo = nombre;
    // A separate flag, since an empty name can be the selection and must not fall back to the
    // default printer.
    m_elegido = true;
}

QString ObjetoImpresora::dispositivo() const
{
    if (m_elegido)
        return m_dispositivo;
    const ListaImpresoras& lista = ListaImpresoras::instalada();
    const QString predeterminada = lista.predeterminada();
    return lista.indiceDe(predeterminada) >= 0 ? predeterminada : lista.primera();
}

bool ObjetoImpresora::disponible() const
{
    return FabricaImpresoras::instalada().disponible(dispositivo());
}

void ObjetoImpresora::setNombreFuente(const QString& nombre)
{
    m_nombreFuente = nombre;
    aplicarFuente();
}

void ObjetoImpresora::setTamano(double puntos)
{
    m_puntos = puntos;
    aplicarFuente();
}

void ObjetoImpresora::setNegrita(bool negrita)
{
    m_negrita = negrita;
    aplicarFuente();
}

void ObjetoImpresora::setFuente(const QString& nombre, double puntos, bool negrita)
{
    m_nombreFuente = nombre;
    m_puntos = puntos;
    m_negrita = negrita;
    aplicarFuente();
}

void ObjetoImpresora::texto(const QString& texto)
{
    lineas().texto(texto);
}

void ObjetoImpresora::numero(double valor)
{
    lineas().numero(valor);
}

void ObjetoImpresora::tab(int columna)
{
    lineas().tab(columna);
}

void ObjetoImpresora::finLinea()
{
    lineas().finLinea();
}

void ObjetoImpresora::linea(const QString& texto)
{
    lineas().linea(texto);
}

void ObjetoImpresora::irA(int x, int y)
{
    lineas().irA(x, y);
}

int ObjetoImpresora::anchoTexto(const QString& texto)
{
    return lineas().anchoTexto(texto);
}

void ObjetoImpresora::finDocumento()
{
    if (!m_documento)
        return;
    // The members are emptied before the send is tried, so a failure leaves nothing pending and
    // the next item opens a new document; the local pointer keeps the printer alive until then.
    const std::shared_ptr<Printer> documento = std::move(m_documento);
    const QString nombre = m_dispositivoDocumento;
    m_lineas.reset();
    m_documento.reset();
    if (!documento->terminarDocumento())
        throw ErrorImpresion(QStringLiteral("No se pudo terminar la impresión en ") + nombre);
}

void ObjetoImpresora::descartar()
{
    // LineasImpresion holds a reference to the printer, so it goes first.
    m_lineas.reset();
    m_documento.reset();
}

void ObjetoImpresora::reiniciar()
{
    descartar();
    FabricaImpresorasQt::olvidarAviso();
    m_dispositivo.clear();
    m_elegido = false;
    m_nombreFuente = QStringLiteral("Courier 14 CPI");
    m_puntos = 10;
    m_negrita = false;
}

LineasImpresion& ObjetoImpresora::lineas()
{
    if (m_lineas)
        return *m_lineas;
    const QString nombre = dispositivo();
    std::shared_ptr<Printer> documento = FabricaImpresoras::instalada().abrir(nombre);
    // Nothing is stored until the start succeeds, so after this throw the next item tries to open
    // the printer again.
    if (!documento || !documento->iniciarDocumento(QStringLiteral("BrivantaPOS")))
        throw ErrorImpresion(QStringLiteral("La impresora no esta disponible: ") + nombre);
    m_documento = std::move(documento);
    m_dispositivoDocumento = nombre;
    m_lineas = std::make_unique<LineasImpresion>(*m_documento);
    m_lineas->setFuente(m_nombreFuente, m_puntos, m_negrita);
    return *m_lineas;
}

void ObjetoImpresora::aplicarFuente()
{
    // Without a document the font is only remembered, and lineas() applies it on opening.
    if (m_lineas)
        m_lineas->setFuente(m_nombreFuente, m_puntos, m_negrita);
}
