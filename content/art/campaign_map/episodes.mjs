// The colours of each episode's land, its landmark, and what is scattered over it.
import { palette, stroke } from '../lib/index.mjs';
import * as props from './props.mjs';

const { bush, column, deadTree, palm, rock, spires, stock, toadstool, tree, willow } = props;
const lavaCracks = stroke('M-18 -30L-6 -18L-12 -4M-6 -18L12 -24', palette.orange, 4);

export const episodes = [
  {
    name: 'River', emblem: 'palm-tree', accent: '#3fb2f5', stone: '#93aab8',
    sky: '#58c2ff', haze: '#d6f6ff', far: '#8fd6c8', near: '#58b876', ground: '#84d24a', road: '#f6dc9a', water: '#45bdf5',
    landmark: props.waterfall(),
    tall: [palm('#3fb53c'), palm('#2fa04a'), tree('#38a845'), tree('#5cc23a')],
    low: [bush('#38a845', palette.pink), bush('#4cb83c', palette.yellow), rock('#a9b2bf'), stock('hibiscus', 50)],
    swimmers: ['duck', 'tropical-fish'],
  },
  {
    name: 'Swamp', emblem: 'frog', accent: '#79b83a', stone: '#84947a',
    sky: '#5f9f8c', haze: '#d9e8a6', far: '#86ac84', near: '#4f7d58', ground: '#668f44', road: '#b89a62', water: '#3f9a86',
    landmark: props.stiltHut(),
    tall: [willow('#3f7a45'), willow('#578f3a'), willow('#33694a'), deadTree('#6b533a')],
    low: [props.reeds(), props.reeds(), toadstool(palette.red), toadstool(palette.purple), bush('#3f7a45', palette.lime)],
    swimmers: ['crocodile', 'frog'],
  },
  {
    name: 'Volcano', emblem: 'volcano', accent: '#f2622e', stone: '#8a7478',
    sky: '#8a2a3e', haze: '#ffab52', far: '#c2604a', near: '#7a3f42', ground: '#6e4c4c', road: '#c99672', water: '#ff7f1f',
    landmark: props.volcano(),
    tall: [spires('#463444'), spires('#57394a'), deadTree('#3d2b30'), spires('#d9482e')],
    low: [props.vent(), rock('#4f3c44', lavaCracks), rock('#5e484e'), stock('bone', 44)],
    swimmers: ['fire', 'fire'],
  },
  {
    name: 'Horror', emblem: 'ghost', accent: '#9a5be0', stone: '#807aa3',
    sky: '#201a52', haze: '#8a5fb8', far: '#5d4796', near: '#3d3270', ground: '#52498a', road: '#a99cc8', water: '#55dba2',
    landmark: props.manor(),
    tall: [deadTree('#33284f'), deadTree('#3f2f58'), tree('#6b3f94'), tree('#3a3a7a')],
    low: [props.grave(), props.grave(), props.pumpkin(), toadstool(palette.teal)],
    swimmers: ['ghost', 'skull'],
  },
  {
    name: 'Temple', emblem: 'moai', accent: '#ffb52e', stone: '#b8a583',
    sky: '#ffb35c', haze: '#fff2c2', far: '#f0c583', near: '#d6a04e', ground: '#efc868', road: '#fff3d2', water: '#2ccfc4',
    landmark: props.pyramid(),
    tall: [column(116), palm('#5cab3a'), palm('#3f9c4a'), stock('moai', 120)],
    low: [column(52), stock('amphora', 62), rock('#d9a95e'), bush('#6fae3c', palette.red)],
    swimmers: ['lotus', 'turtle'],
  },
];
