/* What follows from the facts once they are loaded. */

/* Fiume, Pola and Zara, ceded with the peace treaty. */
UPDATE TPro_Province SET dEnd = '1947-09-15' WHERE iRegId IS NULL AND iProId <> 20000;

/* The bare postal-code point of each place, under the place's key. */
INSERT INTO TComCap (iComCapId, iSrpcId, dStart, iLocked)
SELECT iSrpcId, iSrpcId, dStart, 1 FROM TSrpc;
