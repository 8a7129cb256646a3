/*
 * Checks a tray icon object against a recording area that stores each request in llamadas instead
 * of touching a desktop. Calls on the object become add, modify and delete requests, whose flags
 * tell which part of the record applies; in the other direction, numeric codes reach the object
 * through MouseMove or the area's receptor and come out as signals. The last test uses the default
 * area on a platform without a tray.
 */
#include "support/AreaNotificacionGrabadora.h"
#include "ui/station/clsSystray.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{

using AreaGrabadora = AreaNotificacionGrabadora;

TEST(clsSystray, AddChangeAndRemoveTheIcon)
{
    AreaGrabadora area;
    QWidget ventana;
    {
        // The inner scope destroys the object while the area is still alive, since the destructor
        // sends one more request to it.
        clsSystray bandeja(area);
        bandeja.Init(&ventana, "Control Tablet Brivanta");
        // Init sends two requests: the icon is added with just the message flag, then modified to
        // set the tool tip.
        ASSERT_EQ(area.llamadas.size(), 2);
        EXPECT_EQ(area.llamadas[0].accion, AreaNotificacion::Agregar);
        EXPECT_EQ(area.llamadas[0].registro.banderas, RegistroNotificacion::Mensaje);
        EXPECT_EQ(area.llamadas[0].registro.identificador, 1);
        EXPECT_EQ(area.llamadas[0].registro.mensaje, 512);
        EXPECT_EQ(area.llamadas[0].registro.ventana, &ventana);
        EXPECT_EQ(area.llamadas[1].accion, AreaNotificacion::Modificar);
        EXPECT_EQ(area.llamadas[1].registro.banderas, RegistroNotificacion::Tooltip);
        EXPECT_EQ(area.llamadas[1].registro.tooltip, "Control Tablet Brivanta");

        // The tip given with a picture is kept in the record, but only the picture is applied.
        QPixmap rojo(16, 16);
        rojo.fill(Qt::red);
        bandeja.SetIcon(QIcon(rojo), "Conectando");
        EXPECT_EQ(area.llamadas.last().registro.banderas, RegistroNotificacion::Icono);
        EXPECT_FALSE(area.llamadas.last().registro.icono.isNull());
        // "Conectando" has not replaced the text given to Init.
        EXPECT_EQ(bandeja.TooltipText(), "Control Tablet Brivanta");

        const QString largo(300, u'x');
        bandeja.TooltipText(largo);
        // The record holds a text cut to 127 characters, while TooltipText still returns all 300.
        EXPECT_EQ(area.llamadas.last().registro.tooltip.size(), 127); // 128 with the closing zero
        EXPECT_EQ(bandeja.TooltipText(), largo);

        bandeja.ShowBalloonTip(largo, 1, largo, 5000);
        // This refers to an entry inside the list, so it must not be used after delIcon, which
        // records another request and may move the entries.
        const RegistroNotificacion& globo = area.llamadas.last().registro;
        EXPECT_EQ(globo.banderas, RegistroNotificacion::Globo);
        EXPECT_EQ(globo.tiempoGlobo, 5000);
        EXPECT_EQ(globo.iconoGlobo, 1);
        EXPECT_EQ(globo.textoGlobo.size(), 255);
        EXPECT_EQ(globo.tituloGlobo.size(), 63);
        EXPECT_EQ(globo.tooltip.size(), 127); // the tool tip stays as it was

        bandeja.delIcon();
        EXPECT_EQ(area.llamadas.last().accion, AreaNotificacion::Eliminar);
    }
    // Destroying the object asks once more.
    EXPECT_EQ(area.llamadas.last().accion, AreaNotificacion::Eliminar);
    // The last two requests are both deletions, one from delIcon and one from the destructor.
    EXPECT_EQ(area.llamadas[area.llamadas.size() - 2].accion, AreaNotificacion::Eliminar);
    // The receptor is empty once the object is gone, so the area cannot call into a destroyed
    // object.
    EXPECT_FALSE(area.receptor);
}

TEST(clsSystray, NotificationCodesRaiseTheirEvents)
{
    AreaGrabadora area;
    clsSystray bandeja(area);
    // Six signals are watched and six codes other than 512 are sent, five through MouseMove and
    // one through the receptor. A count of one for each signal shows that no code raises two of
    // them and none is missed.
    QSignalSpy izq(&bandeja, &clsSystray::LeftClick), der(&bandeja, &clsSystray::RightClick),
        doble(&bandeja, &clsSystray::doubleClick), oculto(&bandeja, &clsSystray::BalloonHide),
        tiempo(&bandeja, &clsSystray::BalloonTimeOut), clic(&bandeja, &clsSystray::BalloonClicked);
    bandeja.MouseMove(0, 514, 0);
    bandeja.MouseMove(0, 512, 0); // plain movement raises nothing
    area.receptor(517);           // the area reports through the same codes
    bandeja.MouseMove(0, 515, 0);
    bandeja.MouseMove(0, 1027, 0);
    bandeja.MouseMove(0, 1028, 0);
    bandeja.MouseMove(0, 1029, 0);
    EXPECT_EQ(izq.count(), 1);
    EXPECT_EQ(der.count(), 1);
    EXPECT_EQ(doble.count(), 1);
    EXPECT_EQ(oculto.count(), 1);
    EXPECT_EQ(tiempo.count(), 1);
    EXPECT_EQ(clic.count(), 1);
}

TEST(clsSystray, DrawIconMakesTheTransparentColourClear)
{
    AreaGrabadora area;
    clsSystray bandeja(area);
    bandeja.DrawIcon(QImage(), 0); // no picture: nothing changes
    EXPECT_TRUE(area.llamadas.isEmpty());

    QImage dibujo(32, 32, QImage::Format_RGB32);
    dibujo.fill(QColor(255, 0, 255));
    // A single blue pixel on a magenta ground shows that the colour match is made pixel by pixel.
    dibujo.setPixelColor(3, 4, QColor(0, 0, 255));
    bandeja.DrawIcon(dibujo, 0xFF00FF); // magenta, 0x00BBGGRR
    ASSERT_EQ(area.llamadas.size(), 1);
    EXPECT_EQ(area.llamadas[0].registro.banderas, RegistroNotificacion::Icono);
    // The icon is read back at the drawing's own size of 32 by 32, so pixel coordinates still
    // correspond.
    const QImage icono = area.llamadas[0].registro.icono.pixmap(32, 32).toImage();
    EXPECT_EQ(qAlpha(icono.pixel(0, 0)), 0);
    EXPECT_EQ(icono.pixelColor(3, 4), QColor(0, 0, 255));

    // With -1 no colour is keyed out, and the same corner that was clear before keeps its magenta.
    bandeja.DrawIcon(dibujo, -1); // no transparent colour
    EXPECT_EQ(area.llamadas.last().registro.icono.pixmap(32, 32).toImage().pixelColor(0, 0),
              QColor(255, 0, 255));
}

TEST(clsSystray, WithoutATrayTheDesktopAreaDoesNothing)
{
    // Offscreen there is no tray: every operation must still be safe.
    QWidget ventana;
    // Built without an area argument, the object falls back to the desktop one.
    clsSystray bandeja;
    bandeja.Init(&ventana, "Control Tablet Brivanta");
    bandeja.SetIcon(QIcon(), "Conectado");
    bandeja.ShowBalloonTip("hola", 1, "titulo", 1000);
    bandeja.delIcon();
    // The text comes from the object's own copy, so it is available without a tray, and
    // "Conectado" has not replaced it.
    EXPECT_EQ(bandeja.TooltipText(), "Control Tablet Brivanta");
}

} // namespace
