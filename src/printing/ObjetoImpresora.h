#pragma once

#include "printing/LineasImpresion.h"
#include "foundation/base/Printer.h"

#include <QString>

#include <memory>

// The program's one current printer: which installed printer it is, its font, and the document being
// written on it. Every printout selects the printer and font it wants; both stay as they are after
// it ends. The document is started by its first item, on a printer that the bound FabricaImpresoras
// gives for the device, and sent by finDocumento. A printer that cannot start or finish a document
// throws ErrorImpresion.
class ObjetoImpresora
{
public:
    static ObjetoImpresora& global();

    // Makes the installed printer at that position current (an empty device name when there is none
    // there). A document pending on another printer is sent first.
    void seleccionar(int indice);
    // Makes the device of that name current (a printer, or a folder that takes PDF documents).
    void seleccionarDispositivo(const QString& nombre);
    // Device name of the current printer: the one selected, or else the station's default printer
    // when installed, or else the first installed printer.
    QString dispositivo() const;
    // True when the current printer can be reached.
    bool disponible() const;

    void setNombreFuente(const QString& nombre);
    void setTamano(double puntos);
    void setNegrita(bool negrita);
    void setFuente(const QString& nombre, double puntos, bool negrita = false);

    void texto(const QString& texto);
    void numero(double valor);
    void tab(int columna);
    // The column the next item starts at (1 before anything is printed).
    int columna() const { return m_lineas ? m_lineas->columna() : 1; }
    // See LineasImpresion::juntoA; false before anything is printed.
    bool juntoA(int columna) const { return m_lineas && m_lineas->juntoA(columna); }
    void finLinea();
    void linea(const QString& texto = QString());
    // Places the next item at (x, y) in twips; see LineasImpresion::irA.
    void irA(int x, int y);
    // Width in twips of a text in the current font (starts the document, as any item does).
    int anchoTexto(const QString& texto);
    // Sends the pending document; nothing when nothing was printed since the last end.
    void finDocumento();
    // Drops the pending document without sending it (after a printer error).
    void descartar();
    bool documentoPendiente() const { return m_documento != nullptr; }

    // Back to the state of a program just started (default printer, no document, the PDF folder not
    // yet told). For tests.
    void reiniciar();

private:
    LineasImpresion& lineas();
    void aplicarFuente();

    QString m_dispositivo;
    bool m_elegido = false;
    QString m_nombreFuente = QStringLiteral("Courier 14 CPI");
    double m_puntos = 10;
    bool m_negrita = false;
    std::shared_ptr<Printer> m_documento;
    QString m_dispositivoDocumento;
    std::unique_ptr<LineasImpresion> m_lineas;
};
