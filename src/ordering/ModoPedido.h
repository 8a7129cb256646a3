#pragma once

// What the order-taking screen is doing; it decides what a touch on the order grid means.
enum ModoPedido {
    ModoMesas = 1,             // the table map is in view
    ModoProductos = 2,         // the product matrices are in view
    ModoMostrador = 3,         // the code-entry panel of counter sales
    ModoTrasladoMesa = 4,      // the next table pressed receives the whole account
    ModoTrasladoProductos = 5, // lines touched on the grid are picked for a move
};
