// The amount field of a trade mistake takes the Spanish form that every amount of the program takes.
export { parseAmount as parseIdealPnl } from '../../screens/accounts/parseAmount';
