/**
 * A map keyed by account key and symbol. Joining the two into one text per lookup costs more than the rest of
 * a rebuild's pass over the fills, so the keys stay apart.
 */
export class AccountSymbolMap<T> {
  private readonly byAccount = new Map<string, Map<string, T>>();

  get(account: string, symbol: string): T | undefined {
    return this.byAccount.get(account)?.get(symbol);
  }

  /** The value under both keys, made by `create` the first time. */
  obtain(account: string, symbol: string, create: () => T): T {
    let bySymbol = this.byAccount.get(account);
    if (!bySymbol) this.byAccount.set(account, (bySymbol = new Map()));
    let value = bySymbol.get(symbol);
    if (value === undefined) bySymbol.set(symbol, (value = create()));
    return value;
  }
}
