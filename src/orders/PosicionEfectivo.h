#pragma once

// The cash the drawer should hold on the open business day and what makes it up. Every screen,
// printout and the close that shows or keeps a cash balance reads it through
// `DAO_Comandas::posicionEfectivo`, so that they cannot disagree. Money in is positive here,
// whatever sign the tables store it with.
struct PosicionEfectivo {
    double saldoInicial = 0;
    // Cash received, by the kind of payment row.
    double ventas = 0;     // "Valor recibido ventas", every invoice, split payments included
    double propinas = 0;   // "Valor recibido propinas"
    double domicilios = 0; // "Valor recibido domicilio", the delivery fees
    double otros = 0;      // any other cash payment row (deposits, for instance)
    // Outflows as stored: purchases and expenses positive (a withholding negative), transfers and
    // supplier payments signed (money out negative).
    double compras = 0;
    double traslados = 0;
    double proveedores = 0;

    double recibido() const { return ventas + propinas + domicilios + otros; }
    double saldo() const { return saldoInicial + recibido() - compras + traslados + proveedores; }
};
