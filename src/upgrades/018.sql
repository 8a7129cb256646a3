-- Version 18: the book balances keep each ingredient's sum of movements as the last day close
-- left it (SaldosCierre), so that reading them no longer adds up the history again; an ingredient
-- never counted added up every movement since the first day. A sum stands only while its count,
-- the history and the settings that give goods documents their direction are as they were.
DROP VIEW IF EXISTS SaldoInsumosUltimoCierre;
DROP VIEW IF EXISTS FirmaSaldosCierre;
-- FirmaSaldosCierre: the two settings that give goods documents their direction, as one text.
CREATE VIEW FirmaSaldosCierre AS
SELECT COALESCE((SELECT S.DESCRIPCION FROM XX0100 S WHERE UPPER(S.NOMBRE) = 'NUMERO IDENTIFICACION'
                 ORDER BY S.Id LIMIT 1), '') || '|' ||
       COALESCE((SELECT S.DESCRIPCION FROM XX0100 S WHERE UPPER(S.NOMBRE) = 'CODIGO SERVIDOR'
                 ORDER BY S.Id LIMIT 1), '') AS Firma;

-- The sum of each ingredient's movements as the last day close left it, so that a book balance
-- does not add up the history again on every read: an ingredient never counted would add up every
-- movement since the first day. A row stands only while what it was made from is unchanged: the
-- same count date, no row added to the history since (its highest ID), the same two settings that
-- give goods documents their direction. Otherwise the balance adds its movements up as before.
-- The close writes every row again after it archives the day's journal.
-- SaldosCierre: each ingredient's sum of movements since its count, as the last day close left it.
CREATE TABLE IF NOT EXISTS SaldosCierre (
    Codigo TEXT PRIMARY KEY,
    Movimientos DOUBLE PRECISION NOT NULL,
    UInvF TEXT NOT NULL,
    Firma TEXT NOT NULL,
    HastaId BIGINT NOT NULL
);

CREATE VIEW SaldoInsumosUltimoCierre AS
SELECT B.Codigo, B.Nombre, B.Medida, B.Cantidad_Movimientos, B.Cantidad_Inicial,
       B.Cantidad_Inicial + B.Cantidad_Movimientos AS Saldo, B.UINVF
FROM (SELECT I.codigo AS Codigo,
             I.nombre AS Nombre,
             I.medida AS Medida,
             CASE WHEN G.UInvF = COALESCE(I.UInvF, '2001-01-01')
                   AND G.HastaId = (SELECT COALESCE(MAX(H.ID), 0) FROM MOVINV H)
                   AND G.Firma = (SELECT F.Firma FROM FirmaSaldosCierre F)
                  THEN G.Movimientos
                  ELSE COALESCE((SELECT SUM(CASE WHEN M.Concepto = 'Recibo' THEN ABS(M.Cantidad)
                                            WHEN M.Concepto = 'Remision' THEN
                                                 CASE WHEN M.IdTercero <> ''
                                                       AND M.IdTercero = (SELECT S.DESCRIPCION FROM XX0100 S
                                                                          WHERE UPPER(S.NOMBRE) = 'NUMERO IDENTIFICACION'
                                                                          ORDER BY S.Id LIMIT 1)
                                                       AND M.SyA <> ''
                                                       AND M.SyA = (SELECT S.DESCRIPCION FROM XX0100 S
                                                                    WHERE UPPER(S.NOMBRE) = 'CODIGO SERVIDOR'
                                                                    ORDER BY S.Id LIMIT 1)
                                                      THEN ABS(M.Cantidad) ELSE -ABS(M.Cantidad) END
                                            ELSE M.Cantidad END)
                            FROM MOVINV M
                            WHERE M.Codigo = I.codigo
                              AND M.Fecha > COALESCE(I.UInvF, '2001-01-01')
                              AND M.Concepto NOT IN ('Registro Inventario', 'Faltante', 'Sobrante')), 0.0) END
                 AS Cantidad_Movimientos,
             COALESCE(I.UInvC, 0.0) AS Cantidad_Inicial,
             COALESCE(I.UInvF, '2001-01-01') AS UINVF
      FROM INSUMOS I
      LEFT JOIN SaldosCierre G ON G.Codigo = I.codigo
      WHERE LENGTH(I.codigo) > 4) B;
