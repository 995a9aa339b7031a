import { describe, expect, it } from 'vitest';
import { navItems } from './navItems';
import { navBadge, navTooltip } from './navTexts';

const item = (id: string) => navItems.find((entry) => entry.id === id)!;

describe('navigation counts', () => {
  it.each([
    { id: 'trades', openTrades: 0, milestones: 0, badge: null, tooltip: 'Trades' },
    { id: 'trades', openTrades: 1, milestones: 0, badge: '1 abierto', tooltip: 'Trades · 1 abierto' },
    { id: 'trades', openTrades: 3, milestones: 2, badge: '3 abierto', tooltip: 'Trades · 3 abierto' },
    { id: 'dashboard', openTrades: 2, milestones: 0, badge: null, tooltip: 'Dashboard' },
    { id: 'dashboard', openTrades: 0, milestones: 1, badge: '1', tooltip: 'Dashboard · 1 aviso de cuentas' },
    { id: 'dashboard', openTrades: 0, milestones: 2, badge: '2', tooltip: 'Dashboard · 2 avisos de cuentas' },
    { id: 'news', openTrades: 4, milestones: 4, badge: null, tooltip: 'Noticias' },
    { id: 'accounts', openTrades: 4, milestones: 4, badge: null, tooltip: 'Cuentas' },
  ])(
    '$id with $openTrades open and $milestones unseen: "$badge" / "$tooltip"',
    ({ id, openTrades, milestones, badge, tooltip }) => {
      const counts = { openTrades, milestones };
      expect(navBadge(item(id).id, counts)).toBe(badge);
      expect(navTooltip(item(id), counts)).toBe(tooltip);
    },
  );

  it('lists the seven views in their order with their labels', () => {
    expect(navItems.map(({ id, label }) => `${id}:${label}`)).toEqual([
      'dashboard:Dashboard',
      'trades:Trades',
      'journal:Journal',
      'notebook:Notebook',
      'news:Noticias',
      'accounts:Cuentas',
      'settings:Ajustes',
    ]);
  });
});
